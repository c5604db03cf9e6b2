/*
 * Plays the frames of an Animation on a sprite by turning progress into a frame index. The sprite
 * is touched only when the index changes. A target that is not a sprite is left alone while the
 * time runs on.
 */
#include "engine/Animate.h"

#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Zero loops count as one play, so the duration and the number of units in update() do not
// collapse to 0.
unsigned playsOf(const Animation& animation) {
    return animation.getLoops() == 0 ? 1 : animation.getLoops();
}

} // namespace

Animate* Animate::create(Animation* animation) {
    return createAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (animation == nullptr) {
        return false;
    }
    animation_ = RefPtr<Animation>(animation);
    return initWithDuration(animation->getDuration() * static_cast<float>(playsOf(*animation)));
}

Animate* Animate::clone() const {
    return Animate::create(animation_.get());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Matches no index, so the first update sets a frame.
    shown_ = -1;
    original_.reset();
    if (auto* sprite = dynamic_cast<Sprite*>(target);
        sprite != nullptr && animation_->getRestoreOriginalFrame()) {
        original_ = RefPtr<SpriteFrame>(sprite->getSpriteFrame());
    }
}

void Animate::update(float progress) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const auto& frames = animation_->getFrames();
    if (sprite == nullptr || frames.empty()) {
        return;
    }
    const auto count = static_cast<long>(frames.size());
    const long units = count * static_cast<long>(playsOf(*animation_));
    // A little slack so that a frame boundary reached by summed frame times counts as reached.
    long unit = static_cast<long>(std::floor(static_cast<double>(progress) * units + 1e-4));
    // Four frames played twice make 8 units: progress 0.7 gives 5.6, so unit 5 and frame 1.
    // Progress 1 gives 8, which is held at 7, the last frame.
    unit = std::clamp(unit, 0L, units - 1);
    const int index = static_cast<int>(unit % count);
    if (index != shown_) {
        shown_ = index;
        sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
    }
}

void Animate::stop() {
    // Done before the base stop(), as the target is still needed.
    if (auto* sprite = dynamic_cast<Sprite*>(getTarget()); sprite != nullptr && original_) {
        sprite->setSpriteFrame(original_.get());
    }
    original_.reset();
    ActionInterval::stop();
}

} // namespace engine
