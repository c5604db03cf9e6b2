#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {

// Finds asset files by name in an ordered list of folders and gives the per-user writable folder.
// Names are relative to the search paths; a name with a ".." component is refused so that a name
// read from outside (a save file, a JSON record) cannot reach files outside the asset folders.
// Absolute names are taken as they are: whoever passes one chose the file.
class FileUtils {
public:
    static FileUtils& instance();

    void setSearchPaths(std::vector<std::string> paths);
    void addSearchPath(std::string path);
    const std::vector<std::string>& searchPaths() const { return searchPaths_; }
    // Adds dir and then each of its immediate subfolders, in name order, as search paths.
    void addAssetRoot(const std::string& dir);

    // Full path of the first match in search order, or "" when no search path holds the name.
    std::string fullPathForFilename(const std::string& name) const;
    bool isFileExist(const std::string& name) const;
    // Reads the whole file; false when it is missing or cannot be read (out is then empty).
    bool getFileData(const std::string& name, std::vector<unsigned char>& out) const;
    // The file's text, or "" when it is missing.
    std::string getStringFromFile(const std::string& name) const;

    // Per-user folder for saved data, ending with '/': the folder set by setWritablePath, else
    // $XDG_DATA_HOME/hamcam/, else ~/.local/share/hamcam/. Created when first asked for.
    std::string getWritablePath() const;
    void setWritablePath(std::string dir);

    // Files known to arrive later (the page's second download), by full path: found by
    // fullPathForFilename as if they were there, so that what asks for one can wait for it
    // rather than give up. filesArrived() says they are all there now.
    void expectFiles(std::set<std::string> fullPaths);
    bool isComing(const std::string& fullPath) const { return coming_.count(fullPath) != 0; }
    bool filesComing() const { return !coming_.empty(); }
    void filesArrived() { coming_.clear(); }

    // True when the name has a ".." path component.
    static bool escapesSearchPath(const std::string& name);

private:
    FileUtils() = default;

    std::vector<std::string> searchPaths_;
    std::string writablePath_;
    std::set<std::string> coming_;
};

} // namespace engine
