#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace game {

// The countdown band of the information band: shown exactly while the home screen is in play
// and the fever runs. The minutes and seconds labels are its children.
class GameFeverInfoSprite : public Actor {
public:
    static GameFeverInfoSprite* create();
    bool init() override;

    engine::Sprite* getBackImage() const { return back_; }

    void updateGame(float seconds);

private:
    engine::Sprite* back_ = nullptr; // child, owned by the node tree
};

} // namespace game
