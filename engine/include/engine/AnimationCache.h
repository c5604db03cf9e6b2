#pragma once

#include "engine/Animation.h"
#include "engine/Ref.h"

#include <map>
#include <string>

namespace engine {

// Frame animations by name, shared by every sprite that plays them.
class AnimationCache {
public:
    static AnimationCache& instance();

    // Stores (or replaces) the animation under `name`.
    void addAnimation(Animation* animation, const std::string& name);
    // The animation, or nullptr when none has that name.
    Animation* animationByName(const std::string& name) const;
    Animation* getAnimation(const std::string& name) const { return animationByName(name); }
    void removeAnimationByName(const std::string& name);
    void removeAllAnimations();
    std::size_t size() const { return animations_.size(); }

private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> animations_;
};

} // namespace engine
