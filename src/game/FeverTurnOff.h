#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace game {

// The coloured illuminations over the home screen during fever time: two full-screen pictures
// that take turns, one second each.
class FeverTurnOff : public Actor {
public:
    // Seconds each illumination stays.
    static constexpr float BLINK_SEC = 1.0f;

    static FeverTurnOff* create();
    bool init() override;

    engine::Sprite* getIllumination(int index) const { return index == 0 ? first_ : second_; }

    void updateGame(float seconds);

private:
    void showPictures(bool first, bool second);

    engine::Sprite* first_ = nullptr;  // child, owned by the node tree
    engine::Sprite* second_ = nullptr; // child, owned by the node tree
    float timer_ = 0;
};

} // namespace game
