/*
 * Holds the frames, the time per unit and the number of loops that Animate plays. Playing does not
 * change it, so an Animate and its clones share one Animation.
 */
#include "engine/Animation.h"

namespace engine {

Animation* Animation::create() {
    return createAutoreleased<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames,
                                             float delayPerUnit, unsigned loops) {
    return createAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    for (SpriteFrame* frame : frames) {
        addSpriteFrame(frame);
    }
    delayPerUnit_ = delayPerUnit;
    loops_ = loops;
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // Nulls are skipped on every way in, so each stored frame can be shown without a check.
    if (frame != nullptr) {
        frames_.emplace_back(frame);
    }
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    addSpriteFrame(SpriteFrame::create(file));
}

} // namespace engine
