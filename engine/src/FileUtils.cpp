/*
 * Turns asset names into full paths, reads whole files from them and picks the folder for saved
 * data. Asset roots and search paths form an ordered list of folders, and the first folder holding
 * a name wins. For names listed as translated, the folders of the current language are tried
 * before that list. Every read and existence check goes through fullPathForFilename, so they agree
 * on which copy is used. Switching language also drops the cached pictures whose file may now
 * differ.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

// An empty string stays empty, so joining it with a name gives a relative path instead of one
// starting at the root.
std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

// With the error code overload, a missing or unreadable path gives false instead of an exception.
bool isRegularFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

} // namespace

FileUtils& FileUtils::instance() {
    static FileUtils utils;
    return utils;
}

// The language folder and its translated names survive this; their paths are found again once an
// asset root is added.
void FileUtils::setSearchPaths(std::vector<std::string> paths) {
    searchPaths_.clear();
    assetRoots_.clear();
    languagePaths_.clear();
    for (std::string& path : paths) {
        addSearchPath(std::move(path));
    }
}

// The slash is added before the comparison, so "art" and "art/" count as one folder. A repeated
// path keeps its earlier place in the search order.
void FileUtils::addSearchPath(std::string path) {
    path = withSlash(std::move(path));
    if (std::find(searchPaths_.begin(), searchPaths_.end(), path) == searchPaths_.end()) {
        searchPaths_.push_back(std::move(path));
    }
}

namespace {

// dir and its immediate subfolders in name order, each ending with '/'; none when dir is not a
// folder.
std::vector<std::string> folderAndSubfolders(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        return out;
    }
    out.push_back(withSlash(dir));
    std::vector<std::string> subfolders;
    // An error while listing ends the loop and keeps the subfolders found so far. The sort below
    // is needed because directory iteration has no fixed order, and order decides which copy wins.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_directory(typeError)) {
            subfolders.push_back(withSlash(it->path().string()));
        }
    }
    std::sort(subfolders.begin(), subfolders.end());
    out.insert(out.end(), subfolders.begin(), subfolders.end());
    return out;
}

} // namespace

void FileUtils::addAssetRoot(const std::string& dir) {
    std::vector<std::string> folders = folderAndSubfolders(dir);
    if (folders.empty()) {
        engine::log("asset folder %s not found", dir.c_str());
        return;
    }
    assetRoots_.push_back(withSlash(dir));
    for (std::string& folder : folders) {
        addSearchPath(std::move(folder));
    }
    findLanguagePaths();
}

// Rebuilds the list from every asset root: root "assets/" with language folder "de" gives
// "assets/de/" and then its subfolders. A root without that folder adds nothing.
void FileUtils::findLanguagePaths() {
    languagePaths_.clear();
    if (languageFolder_.empty() || escapesSearchPath(languageFolder_)) {
        return;
    }
    for (const std::string& root : assetRoots_) {
        for (std::string& path : folderAndSubfolders(root + languageFolder_)) {
            languagePaths_.push_back(std::move(path));
        }
    }
}

bool FileUtils::setLanguageFolder(const std::string& folder, std::set<std::string> translated) {
    const bool changed = folder != languageFolder_;
    std::set<std::string> before = std::move(translated_);
    languageFolder_ = folder;
    translated_ = std::move(translated);
    // Each missing translation is logged once, so a new language must start with an empty record.
    missingTranslations_.clear();
    findLanguagePaths();
    if (changed) {
        // Textures and frames are cached by file name, which is the same in every language: the
        // pictures translated before the switch and after it are read again on next use.
        before.insert(translated_.begin(), translated_.end());
        TextureCache& textures = TextureCache::instance();
        SpriteFrameCache& frames = SpriteFrameCache::instance();
        for (const std::string& name : before) {
            frames.removeSpriteFramesFromFile(name);
            textures.removeTextureForKey(name);
        }
    }
    return changed;
}

// Compares whole path parts, split at either kind of slash: "a/../b" and "a/.." are caught, while
// "a..b" passes.
bool FileUtils::escapesSearchPath(const std::string& name) {
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// An empty result means not found. Absolute names skip both the language and the search folders. A
// path accepted by isComing counts as found even when it is not on disk, so opening it can still
// fail.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) {
        return "";
    }
    if (name.front() == '/') {
        return isRegularFile(name) || isComing(name) ? name : "";
    }
    if (escapesSearchPath(name)) {
        engine::log("file name %s refused: it leaves the asset folders", name.c_str());
        return "";
    }
    if (!languageFolder_.empty() && translated_.count(name) != 0) {
        for (const std::string& dir : languagePaths_) {
            std::string candidate = dir + name;
            if (isRegularFile(candidate) || isComing(candidate)) {
                return candidate;
            }
        }
        if (missingTranslations_.insert(name).second) {
            engine::log("%s has no copy in language folder %s; the original stands in",
                        name.c_str(), languageFolder_.c_str());
        }
    }
    for (const std::string& dir : searchPaths_) {
        std::string candidate = dir + name;
        if (isRegularFile(candidate) || isComing(candidate)) {
            return candidate;
        }
    }
    return "";
}

// Replaces the earlier set of expected paths instead of adding to it.
void FileUtils::expectFiles(std::set<std::string> fullPaths) {
    coming_ = std::move(fullPaths);
}

void FileUtils::filesArrived(const std::set<std::string>& fullPaths) {
    for (const std::string& path : fullPaths) {
        coming_.erase(path);
    }
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

// On failure the buffer is left empty; an empty file also leaves it empty but returns true.
bool FileUtils::getFileData(const std::string& name, std::vector<unsigned char>& out) const {
    out.clear();
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::log("file %s cannot be opened", path.c_str());
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // tellg gives -1 on failure, which would become a huge size in the cast below.
    if (size < 0) {
        engine::log("file %s cannot be read", path.c_str());
        return false;
    }
    out.resize(static_cast<size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(out.data()), size)) {
        engine::log("file %s cannot be read", path.c_str());
        out.clear();
        return false;
    }
    return true;
}

// A missing file and an empty one both give an empty string; getFileData tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::vector<unsigned char> data;
    if (!getFileData(name, data)) {
        return "";
    }
    return std::string(data.begin(), data.end());
}

// A folder set through setWritablePath comes first, then an absolute XDG_DATA_HOME, then HOME,
// then the working directory. With HOME as "/root" the result is "/root/.local/share/hamcam/". The
// path is returned even if creating it fails.
std::string FileUtils::getWritablePath() const {
    std::string dir = writablePath_;
    if (dir.empty()) {
        const char* dataHome = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (dataHome != nullptr && dataHome[0] == '/') {
            dir = withSlash(dataHome) + "hamcam/";
        } else if (home != nullptr && home[0] != '\0') {
            dir = withSlash(home) + ".local/share/hamcam/";
        } else {
            dir = "./hamcam/";
        }
    }
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        engine::log("writable folder %s cannot be created: %s", dir.c_str(), ec.message().c_str());
    }
    return dir;
}

// An empty string brings back the choice from the environment.
void FileUtils::setWritablePath(std::string dir) {
    writablePath_ = withSlash(std::move(dir));
}

} // namespace engine
