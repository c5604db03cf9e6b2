/*
 * Holds at most one star profile picture at a time and starts hidden. createProfile only swaps the
 * picture; showing and hiding is left to the caller.
 */
#include "star/StarBoxProfile.h"

#include "data/CommonConstData.h"
#include "data/StarTag.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <string>

namespace star {

namespace {

constexpr float kLeftOfCentre = 150.0f;
constexpr float kBelowTop = 60.0f;

} // namespace

StarBoxProfile* StarBoxProfile::create() {
    return engine::createAutoreleased<StarBoxProfile>();
}

bool StarBoxProfile::init() {
    if (!BaseContent::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_BOX_PROFILE);
    star_ = data::CommonConstData::INIT_VALUE_INT;
    setPosition(getDisplayWidth() * 0.5f - kLeftOfCentre, getDisplayEndHeight() - kBelowTop);
    setVisible(false);
    return true;
}

void StarBoxProfile::createProfile(int star) {
    // A held finger asks for the same star again on each move, so this avoids rebuilding the
    // picture every time.
    if (star == star_ && sprite_ != nullptr) {
        return;
    }
    if (sprite_ != nullptr) {
        removeChild(sprite_, true);
        sprite_ = nullptr;
        // The base keeps its own pointer to the picture, which has to be dropped along with
        // sprite_.
        setContentImage(nullptr);
    }
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("star_profile.plist");
    sprite_ =
        engine::Sprite::createWithSpriteFrameName("star_profile_" + std::to_string(star) + ".png");
    if (sprite_ == nullptr) {
        // Forgetting the star after a failed load leaves no stale number behind for getStarIndex.
        star_ = data::CommonConstData::INIT_VALUE_INT;
        return;
    }
    createContentImage(sprite_);
    star_ = star;
}

} // namespace star
