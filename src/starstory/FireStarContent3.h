#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace starstory3 {

// The star of story 3: it rises from below the screen into its place a little above the centre,
// bounces once and settles; then the line sparkles stop, the circle sparkles start and
// "endMove" is finished.
class FireStarContent3 : public Actor {
public:
    static constexpr float WAIT_SEC = 1.0f;
    static constexpr float RISE_SEC = 1.5f;
    static constexpr float RISE_EASE_RATE = 2.0f;
    static constexpr const char* CONFIRM_END_MOVE = "endMove";

    static FireStarContent3* create();
    bool init() override;

    engine::Sprite* getStar() const { return star_; }
    // Where sparkles start: the star, or the place it settles in without a picture.
    engine::Vec2 getStarPosition() const;

private:
    void endMove();

    engine::Sprite* star_ = nullptr; // child; nullptr without a grown star
};

} // namespace starstory3
