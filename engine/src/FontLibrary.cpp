/*
 * Opens fonts through SDL_ttf and keeps the result under its path and size, so that asking again
 * costs a map lookup. A request passes from openFont to one shared Library, which turns the name
 * into a path, tries that file and then walks the list of system fonts. The Library closes its
 * fonts when it is destroyed, so callers borrow the pointer and must not close it.
 */
#include "FontLibrary.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <map>
#include <set>
#include <utility>

namespace engine::detail {

namespace {

// Fonts that render Japanese, in order of preference, as Debian installs them.
constexpr const char* kFallbackFonts[] = {
    "/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Medium.otf",
    "/usr/share/fonts/opentype/mplus/Mplus1-Regular.otf",
    "/usr/share/fonts/truetype/mplus/mplus-1p-bold.ttf",
    "/usr/share/fonts/truetype/mplus/mplus-1p-regular.ttf",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

class Library {
public:
    // Fonts have to be closed while SDL_ttf is still running, hence TTF_Quit last. Null entries
    // are remembered failures with nothing to close.
    ~Library() {
        for (auto& [key, font] : fonts_) {
            if (font != nullptr) {
                TTF_CloseFont(font);
            }
        }
        fonts_.clear();
        if (started_) {
            TTF_Quit();
        }
    }

    TTF_Font* open(const std::string& name, int size, std::string* usedPath) {
        if (!started_) {
            // Started by the first request. A failed start leaves started_ false, so the next
            // request tries again.
            if (TTF_Init() != 0) {
                reportOnce("font library cannot start: " + std::string(TTF_GetError()));
                return nullptr;
            }
            started_ = true;
        }
        std::string path = FileUtils::instance().fullPathForFilename(name);
        TTF_Font* font = path.empty() ? nullptr : openPath(path, size);
        if (font == nullptr) {
            const std::string why = path.empty() ? "not found" : "cannot be opened";
            for (const char* candidate : kFallbackFonts) {
                font = openPath(candidate, size);
                if (font != nullptr) {
                    path = candidate;
                    break;
                }
            }
            if (font == nullptr) {
                reportOnce("font " + name + " " + why + " and no system font can stand in");
                return nullptr;
            }
            reportOnce("font " + name + " " + why + ", using " + path);
        }
        if (usedPath != nullptr) {
            *usedPath = path;
        }
        return font;
    }

private:
    TTF_Font* openPath(const std::string& path, int size) {
        const auto key = std::make_pair(path, size);
        // A hit may be nullptr, meaning that this file failed before at this size.
        if (auto found = fonts_.find(key); found != fonts_.end()) {
            return found->second;
        }
        TTF_Font* font = TTF_OpenFont(path.c_str(), size);
        // Remember failures too, so a broken file is not tried every frame.
        fonts_[key] = font;
        return font;
    }

    void reportOnce(const std::string& line) {
        if (reported_.insert(line).second) {
            engine::log("%s", line.c_str());
        }
    }

    bool started_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> reported_;
};

Library& library() {
    static Library lib;
    return lib;
}

} // namespace

TTF_Font* openFont(const std::string& name, int pointSize, std::string* usedPath) {
    // Sizes below one point are raised to 1, so 0 and -3 both open at 1.
    return library().open(name, pointSize < 1 ? 1 : pointSize, usedPath);
}

} // namespace engine::detail
