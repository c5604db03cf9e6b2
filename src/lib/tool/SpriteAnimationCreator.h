#pragma once

#include <string>
#include <vector>

namespace engine {
class Animate;
class Animation;
} // namespace engine

namespace lib::tool {

// Frame animations in the engine's shared animation cache, by name.
class SpriteAnimationCreator {
public:
    // Unless `name` is cached already, builds an animation of the pictures in order, each shown
    // for seconds / count, ending on its last frame, and caches it. With `fromSpriteFrames` the
    // names are frames of loaded sprite sheets, otherwise picture files. A picture that is
    // missing, or a frame that lies outside its sheet, is logged and left out; with none left
    // nothing is cached. Whether the animation is cached afterwards.
    static bool registerAnimation(const std::vector<std::string>& pictures, const std::string& name,
                                  float seconds, bool fromSpriteFrames);
    static bool isRegisterAnimation(const std::string& name);
    static engine::Animation* getAnimation(const std::string& name);
    // A fresh animate action of the cached animation, or nullptr.
    static engine::Animate* getAnimate(const std::string& name);
    // Plays of the whole animation (at least one).
    static void setLoop(const std::string& name, int loops);
    static void removeAnimation(const std::string& name);
};

} // namespace lib::tool
