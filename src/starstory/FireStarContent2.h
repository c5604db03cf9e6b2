#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace starstory2 {

// The star of story 2: from a point below the centre it grows to full size while speeding up
// off the top of the screen; a moment later the story moves on to scene 9.
class FireStarContent2 : public Actor {
public:
    static constexpr float FLY_SEC = 2.7f;
    static constexpr float FLY_EASE_RATE = 3.0f;
    static constexpr float AFTER_FLY_SEC = 1.0f;
    static constexpr float CHANGE_SCENE_SEC = 0.5f;

    static FireStarContent2* create();
    bool init() override;

    engine::Sprite* getStar() const { return star_; }

private:
    engine::Sprite* star_ = nullptr; // child; nullptr without a grown star
};

} // namespace starstory2
