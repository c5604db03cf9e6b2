#pragma once

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Texture2D;

// Sprite-sheet frames by name. Sheets are XML property lists with a "frames" dictionary (frame
// name -> frame, offset, rotated, sourceSize; the older x/y/width/height and the newer
// textureRect/spriteOffset layouts are read too) and "metadata" -> "textureFileName". A missing
// or broken sheet, and each broken frame, is logged once and skipped; nothing throws.
class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads the frames of `plist`; its picture is the sheet's textureFileName, else the plist's
    // name with ".png". Loading a sheet again does nothing.
    void addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    // The frame, or nullptr (logged once per name) when no loaded sheet has it.
    SpriteFrame* spriteFrameByName(const std::string& name);
    SpriteFrame* getSpriteFrameByName(const std::string& name) { return spriteFrameByName(name); }
    // The frame, or nullptr, without logging.
    SpriteFrame* findSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames that the sheet added; the sheet may be loaded again later.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    // Drops frames nothing but the cache holds.
    void removeUnusedSpriteFrames();
    // Drops every sheet that nothing shows: none of its frames is held outside the cache and its
    // picture is held by nothing but the caches and those frames. Such a sheet counts as not
    // loaded, so the next addSpriteFramesWithFile reads it again. Sheets sharing a frame name
    // with another are kept. Cost: one pass over the loaded frames.
    void removeUnusedSheets();
    std::size_t size() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    void loadSheet(const std::string& plist, Texture2D* texture, const std::string& textureFile);

    std::map<std::string, RefPtr<SpriteFrame>> frames_;
    // Sheet name -> the frame names it added.
    std::map<std::string, std::vector<std::string>> sheets_;
};

} // namespace engine
