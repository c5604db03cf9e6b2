/*
 * Keeps animations by name for later lookup, with the map holding a counted reference to each;
 * adding under a name already taken replaces the earlier entry.
 */
#include "engine/AnimationCache.h"

namespace engine {

AnimationCache& AnimationCache::instance() {
    static AnimationCache cache;
    return cache;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation != nullptr) {
        animations_[name] = RefPtr<Animation>(animation);
    }
}

// The pointer is borrowed from the map's reference, so removal may end its life.
Animation* AnimationCache::animationByName(const std::string& name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

void AnimationCache::removeAnimationByName(const std::string& name) {
    animations_.erase(name);
}

void AnimationCache::removeAllAnimations() {
    animations_.clear();
}

} // namespace engine
