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

    // Pictures that hold text have one copy per language: the original in the asset folders, a
    // translation's under <asset root>/<folder>/ with the same subfolders and file names. With a
    // folder set, every name in `translated` is looked for there first; one missing there is
    // logged once and the original stands in. Other names are never looked for there. An empty
    // folder goes back to the originals. When the folder changes, the texture and sprite-frame
    // caches forget the translated pictures, so that the next screen loads them in its language
    // while the pictures shown keep theirs. Returns whether the folder changed.
    bool setLanguageFolder(const std::string& folder, std::set<std::string> translated);
    const std::string& languageFolder() const { return languageFolder_; }
    // Whether `name` has a copy per language.
    bool isTranslated(const std::string& name) const { return translated_.count(name) != 0; }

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
    // rather than give up; a translated name's copy in the language folder counts as well, so a
    // language's pictures wait for their own download instead of showing the original.
    // filesArrived() says they are all there now; filesArrived(paths) says those are.
    void expectFiles(std::set<std::string> fullPaths);
    bool isComing(const std::string& fullPath) const { return coming_.count(fullPath) != 0; }
    bool filesComing() const { return !coming_.empty(); }
    void filesArrived() { coming_.clear(); }
    void filesArrived(const std::set<std::string>& fullPaths);

    // True when the name has a ".." path component.
    static bool escapesSearchPath(const std::string& name);

private:
    FileUtils() = default;
    void findLanguagePaths();

    std::vector<std::string> searchPaths_;
    // The folders given to addAssetRoot, in order.
    std::vector<std::string> assetRoots_;
    std::string languageFolder_;
    std::set<std::string> translated_;
    // The language folder's search paths: under each asset root, the folder and its subfolders.
    std::vector<std::string> languagePaths_;
    // Translated names already reported missing in the language folder.
    mutable std::set<std::string> missingTranslations_;
    std::string writablePath_;
    std::set<std::string> coming_;
};

} // namespace engine
