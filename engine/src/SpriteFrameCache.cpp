/*
 * Turns sprite sheets, a plist of named rectangles plus a picture, into SpriteFrame objects that
 * are looked up by frame name. A load runs from the plist text through the parser to readFrame,
 * which checks one entry at a time, and the results land in two linked records: frames_ maps a
 * frame name to its frame, and sheets_ maps a plist name to the frame names it added. The sheet
 * record makes a repeated load do nothing and lets a sheet be dropped as a whole. Eviction goes by
 * reference counts: a frame with a count of 1 is held by frames_ alone.
 */
#include "engine/SpriteFrameCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"

#include "Plist.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace engine {

namespace {

using detail::PlistValue;

// The values of one entry after reading and before a SpriteFrame is made. The size in rect is that
// of the upright frame, so a rotated frame covers height by width on the sheet.
struct FrameFields {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
};

// Leaves out untouched when the key is absent or holds something else, so a caller can put a
// default there first and ignore the result.
bool readNumber(const PlistValue& dict, const char* key, float& out) {
    const PlistValue* v = dict.find(key);
    if (v == nullptr || !v->isNumber()) {
        return false;
    }
    out = static_cast<float>(v->number);
    return true;
}

// Fails on a value of the wrong type but not on a missing key, which leaves out as the caller set
// it.
bool readBool(const PlistValue& dict, const char* key, bool& out) {
    const PlistValue* v = dict.find(key);
    if (v == nullptr) {
        return true; // absent means false
    }
    if (v->type != PlistValue::Type::Bool) {
        return false;
    }
    out = v->boolean;
    return true;
}

// A point or rectangle written as text ("{x,y}", "{{x,y},{w,h}}"), read with `parse`.
template <class T>
bool readGeometry(const PlistValue& dict, const char* key, bool (*parse)(const std::string&, T&),
                  T& out, std::string& problem) {
    const PlistValue* v = dict.find(key);
    if (v == nullptr || v->type != PlistValue::Type::String) {
        problem = std::string("no ") + key;
        return false;
    }
    if (!parse(v->text, out)) {
        problem = std::string("bad ") + key + " \"" + v->text + "\"";
        return false;
    }
    return true;
}

bool readVec2(const PlistValue& dict, const char* key, Vec2& out, std::string& problem) {
    return readGeometry(dict, key, detail::parsePlistVec2, out, problem);
}

bool readRect(const PlistValue& dict, const char* key, Rect& out, std::string& problem) {
    return readGeometry(dict, key, detail::parsePlistRect, out, problem);
}

// A number of a frame as a log line shows it ("12.5", "nan", "inf").
std::string numberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Reads one frame entry in whichever of the three common layouts it uses.
bool readFrame(const PlistValue& dict, FrameFields& f, std::string& problem) {
    if (dict.type != PlistValue::Type::Dict) {
        problem = "not a dictionary";
        return false;
    }
    Vec2 size;
    // The layout is told by its marker key, and "frame" wins if an entry also has "textureRect".
    // Once a layout is chosen its fields must all be readable, except the rotation flag, which may
    // be absent.
    if (dict.find("frame") != nullptr) {
        // frame {{x,y},{w,h}}, offset {x,y}, rotated, sourceSize {w,h}
        if (!readRect(dict, "frame", f.rect, problem) ||
            !readVec2(dict, "offset", f.offset, problem) ||
            !readVec2(dict, "sourceSize", size, problem)) {
            return false;
        }
        if (!readBool(dict, "rotated", f.rotated)) {
            problem = "bad rotated";
            return false;
        }
    } else if (dict.find("textureRect") != nullptr) {
        if (!readRect(dict, "textureRect", f.rect, problem) ||
            !readVec2(dict, "spriteOffset", f.offset, problem) ||
            !readVec2(dict, "spriteSourceSize", size, problem)) {
            return false;
        }
        if (!readBool(dict, "textureRotated", f.rotated)) {
            problem = "bad textureRotated";
            return false;
        }
    } else {
        // The oldest layout: plain numbers.
        float x = 0, y = 0, w = 0, h = 0;
        // These four are required; the offsets and original sizes further down are optional, which
        // is why their results are ignored.
        if (!readNumber(dict, "x", x) || !readNumber(dict, "y", y) ||
            !readNumber(dict, "width", w) || !readNumber(dict, "height", h)) {
            problem = "no frame rectangle";
            return false;
        }
        f.rect = Rect(x, y, w, h);
        readNumber(dict, "offsetX", f.offset.x);
        readNumber(dict, "offsetY", f.offset.y);
        // Set first as the default for the two reads below: a 30x20 entry with only originalWidth
        // 40 ends up as 40x20.
        size = Vec2(w, h);
        readNumber(dict, "originalWidth", size.x);
        readNumber(dict, "originalHeight", size.y);
    }
    // NaN passes every comparison below, and an infinite frame of a placeholder sheet would reach
    // the drawing arithmetic.
    for (const float value : {f.rect.origin.x, f.rect.origin.y, f.rect.size.width,
                              f.rect.size.height, f.offset.x, f.offset.y, size.x, size.y}) {
        if (!std::isfinite(value)) {
            problem = "it holds a number that is not finite (rectangle {{" +
                      numberText(f.rect.origin.x) + "," + numberText(f.rect.origin.y) + "},{" +
                      numberText(f.rect.size.width) + "," + numberText(f.rect.size.height) +
                      "}}, offset {" + numberText(f.offset.x) + "," + numberText(f.offset.y) +
                      "}, size {" + numberText(size.x) + "," + numberText(size.y) + "})";
            return false;
        }
    }
    if (f.rect.size.width <= 0 || f.rect.size.height <= 0) {
        problem = "empty frame";
        return false;
    }
    f.originalSize = Size(size.x, size.y);
    // One bad side replaces both: a source size of {0,40} on a 30x20 frame becomes 30x20, not
    // 30x40.
    if (f.originalSize.width <= 0 || f.originalSize.height <= 0) {
        f.originalSize = f.rect.size;
    }
    return true;
}

// A dot counts as the start of an extension only after the last slash: "ui/a.plist" gives
// "ui/a.png", while "ui.v2/a" keeps its folder and gives "ui.v2/a.png".
std::string withExtension(const std::string& name, const std::string& extension) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return name + extension;
    }
    return name.substr(0, dot) + extension;
}

// Keeps the slash so that a file name can be appended directly: "ui/a.plist" gives "ui/", and
// "a.plist" gives an empty string.
std::string folderOf(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

} // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    loadSheet(plist, nullptr, "");
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist,
                                               const std::string& textureFile) {
    loadSheet(plist, nullptr, textureFile);
}

// A given texture skips the search for a picture; null falls back to the search, as in the
// overload with the plist alone.
void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    loadSheet(plist, texture, "");
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return sheets_.count(plist) != 0;
}

// Failures before the sheet is recorded return without a trace in sheets_, so a later call tries
// the file again. Later failures cost single frames, not the sheet.
void SpriteFrameCache::loadSheet(const std::string& plist, Texture2D* texture,
                                 const std::string& textureFile) {
    // Holds even if this call names another texture: the sheet must be removed before it can be
    // loaded with a different picture.
    if (sheets_.count(plist) != 0) {
        return;
    }
    TextureCache& textures = TextureCache::instance();
    const std::string text = FileUtils::instance().getStringFromFile(plist);
    if (text.empty()) {
        // The text is empty in both cases, so this second question serves only to word the
        // message.
        const bool exists = FileUtils::instance().isFileExist(plist);
        // The prefix keeps this key apart from picture names, which share the same set of already
        // reported names in the texture cache.
        textures.reportMissingOnce("sheet:" + plist,
                                   "sprite sheet " + plist + (exists ? " is empty" : " not found"));
        return;
    }
    PlistValue root;
    std::string error;
    if (!detail::parsePlist(text, root, error)) {
        textures.reportMissingOnce("sheet:" + plist,
                                   "sprite sheet " + plist + " cannot be read: " + error);
        return;
    }
    const PlistValue* frames = root.find("frames");
    if (frames == nullptr || frames->type != PlistValue::Type::Dict) {
        textures.reportMissingOnce("sheet:" + plist,
                                   "sprite sheet " + plist + " has no frames dictionary");
        return;
    }

    // The picture is chosen in this order: the caller's texture, the caller's file name, the name
    // in the metadata, and last the plist's own name with .png.
    if (texture == nullptr) {
        std::string picture = textureFile;
        if (picture.empty()) {
            const PlistValue* meta = root.find("metadata");
            const PlistValue* named = meta != nullptr ? meta->find("textureFileName") : nullptr;
            if (named != nullptr && named->type == PlistValue::Type::String &&
                !named->text.empty()) {
                picture = named->text;
                // Sheets name their picture relative to themselves.
                const std::string beside = folderOf(plist) + picture;
                // The name as written wins if such a file exists. For "ui/a.plist" naming "a.png",
                // "ui/a.png" is taken when "a.png" is absent; if neither exists the written name
                // stays and is the one reported.
                if (!FileUtils::instance().isFileExist(picture) &&
                    FileUtils::instance().isFileExist(beside)) {
                    picture = beside;
                }
            } else {
                picture = withExtension(plist, ".png");
            }
        }
        texture = textures.addImage(picture);
    }

    // From here the sheet counts as loaded, even if each of its frames is skipped below.
    std::vector<std::string>& added = sheets_[plist];
    const Size textureSize = texture->getContentSize();
    for (std::size_t i = 0; i < frames->keys.size(); ++i) {
        const std::string& name = frames->keys[i];
        FrameFields f;
        std::string problem;
        if (!readFrame(frames->items[i], f, problem)) {
            engine::log("sprite sheet %s: frame %s skipped: %s", plist.c_str(), name.c_str(),
                        problem.c_str());
            continue;
        }
        // A missing sheet picture is drawn as the placeholder, so its frames are kept.
        if (!texture->isPlaceholder()) {
            // A rotated frame lies on its side: a 30x50 rectangle at {10,10} covers x from 10 to
            // 60 and y from 10 to 40. Testing the upright size would refuse good frames near an
            // edge and let bad ones through.
            const float w = f.rotated ? f.rect.size.height : f.rect.size.width;
            const float h = f.rotated ? f.rect.size.width : f.rect.size.height;
            // Touching the edge is allowed: x 226 with width 30 just fits a picture 256 wide.
            if (f.rect.origin.x < 0 || f.rect.origin.y < 0 ||
                f.rect.origin.x + w > textureSize.width ||
                f.rect.origin.y + h > textureSize.height) {
                engine::log("sprite sheet %s: frame %s skipped: it lies outside %s (%dx%d)",
                            plist.c_str(), name.c_str(), texture->getName().c_str(),
                            texture->getPixelsWide(), texture->getPixelsHigh());
                continue;
            }
        }
        SpriteFrame* frame =
            SpriteFrame::create(texture, f.rect, f.rotated, f.offset, f.originalSize);
        if (frame == nullptr) {
            continue;
        }
        // A name that is already taken now leads to this sheet's frame. The earlier sheet still
        // lists the name, which removeUnusedSheets has to allow for.
        frames_[name] = RefPtr<SpriteFrame>(frame);
        added.push_back(name);
    }
}

// The name goes into no sheet's list, so a frame added this way is not tied to the life of a
// sheet. A null frame is ignored and leaves an existing entry in place.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame != nullptr) {
        frames_[name] = RefPtr<SpriteFrame>(frame);
    }
}

// A quiet lookup. The pointer is borrowed: a caller that keeps it past the next removal needs a
// reference of its own.
SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

// Same lookup, but each miss is counted and the first one per name is logged. The result is still
// null, with no substitute frame.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) {
    SpriteFrame* frame = findSpriteFrame(name);
    if (frame == nullptr) {
        TextureCache::instance().reportMissingOnce("frame:" + name,
                                                   "sprite frame " + name + " not found");
    }
    return frame;
}

// The sheet's record is not touched, so loading the same sheet again does not bring the frame back
// until the sheet itself is removed.
void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

// Frames that are held elsewhere live on; the cache just gives up its references. Names already
// removed one by one do no harm here, as erasing an absent key does nothing.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = sheets_.find(plist);
    if (sheet == sheets_.end()) {
        return;
    }
    for (const std::string& name : sheet->second) {
        frames_.erase(name);
    }
    sheets_.erase(sheet);
}

// Both records must be emptied together: a sheet left in sheets_ would make its next load return
// early with no frames.
void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
    sheets_.clear();
}

// Works frame by frame and leaves sheets_ alone, so the sheets still count as loaded. Use
// removeUnusedSheets to drop sheets as a whole.
void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second->getReferenceCount() == 1) {
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

// Drops a sheet when neither its frames nor their picture is held outside the two caches. Its
// picture may then be left with the texture cache as sole holder, so run this before trimming
// textures.
void SpriteFrameCache::removeUnusedSheets() {
    const TextureCache& textures = TextureCache::instance();
    for (auto sheet = sheets_.begin(); sheet != sheets_.end();) {
        Texture2D* picture = nullptr;
        unsigned framesOnPicture = 0;
        bool inUse = false;
        for (const std::string& name : sheet->second) {
            auto found = frames_.find(name);
            if (found == frames_.end()) {
                continue;
            }
            const SpriteFrame* frame = found->second.get();
            // One frame in use keeps the whole sheet, because a sheet can only be loaded again as
            // a whole.
            if (frame->getReferenceCount() > 1) {
                inUse = true;
                break;
            }
            if (picture == nullptr) {
                picture = frame->getTexture();
            } else if (frame->getTexture() != picture) {
                inUse = true; // the name was taken over by another sheet's frame
                break;
            }
            ++framesOnPicture;
        }
        // With no frame left in the cache, picture is still null and the sheet's record is dropped
        // as unused.
        if (!inUse && picture != nullptr) {
            // The texture cache accounts for a reference only if it holds this very texture; one
            // passed in by a caller may not be there.
            const bool cached = textures.textureForKey(picture->getName()) == picture;
            // Takes each frame to hold one reference to its picture. With 12 frames and a cached
            // picture, 13 references are accounted for; a 14th means that someone holds the
            // picture directly.
            inUse = picture->getReferenceCount() > framesOnPicture + (cached ? 1u : 0u);
        }
        if (inUse) {
            ++sheet;
            continue;
        }
        for (const std::string& name : sheet->second) {
            frames_.erase(name);
        }
        sheet = sheets_.erase(sheet);
    }
}

} // namespace engine
