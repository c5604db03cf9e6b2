/*
 * Gives a bar button its tag, its pictures from a shared sheet and a place worked out from its
 * index, all through initCommonBar(), which is meant for a subclass's init().
 */
#include "common/BaseCommonBar.h"

#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lib/tool/PauseTimer.h"

namespace common {

namespace {

constexpr const char* kCommonSheet = "button_common.plist";

} // namespace

// Centres lie 136 + 32 = 168 apart, starting half a button from the left: indexes 0 to 3 give x =
// 68, 236, 404 and 572. The y value puts the button's lower edge at the display's start height.
engine::Vec2 BaseCommonBar::getCommonBarPosition(int index) const {
    return engine::Vec2(WIDTH_BUTTON / 2 + (WIDTH_BUTTON + WIDTH_WHITE) * static_cast<float>(index),
                        getDisplayStartHeight() + HEIGHT_BUTTON / 2);
}

void BaseCommonBar::createCommonButton(const std::string& word) {
    // The sheet has to be loaded first, because the sprites below are looked up by frame name.
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kCommonSheet);
    const std::string stem = "button_commonbar_" + word;
    createButton(engine::Sprite::createWithSpriteFrameName(stem + "_off.png"),
                 engine::Sprite::createWithSpriteFrameName(stem + "_on.png"),
                 engine::Sprite::createWithSpriteFrameName(stem + "_on.png"));
}

bool BaseCommonBar::initCommonBar(int tag, int index, const std::string& word) {
    initTag(tag);
    createCommonButton(word);
    setButtonPosition(getCommonBarPosition(index));
    return true;
}

bool BaseCommonBar::createPauseTimer() {
    pauseTimer_ = lib::tool::PauseTimer::create();
    if (pauseTimer_ == nullptr) {
        return false;
    }
    addChild(pauseTimer_);
    return true;
}

} // namespace common
