#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace star {

// The two lights behind the star, blinking in turn: the left fades in while the right fades out.
class StarBackEffectLight : public Actor {
public:
    static constexpr float BLINK_SEC = 5.0f;
    static constexpr float BLINK_PAUSE = 0.3f;
    static constexpr int BLINK_TIMES = 1000;

    static StarBackEffectLight* create();
    bool init() override;

    engine::Sprite* getLeftLight() const { return left_; }
    engine::Sprite* getRightLight() const { return right_; }

private:
    engine::Sprite* createLight(const char* file, bool outFirst);

    engine::Sprite* left_ = nullptr;  // child
    engine::Sprite* right_ = nullptr; // child
};

} // namespace star
