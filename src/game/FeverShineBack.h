#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace game {

// The shine turning behind the fever eyecatch's hamster: one turn per sweep of the banner.
class FeverShineBack : public Actor {
public:
    // Turns the shine once every FEVER_MOVE_SEC + FEVER_MOVE_SEC + FEVER_VIEW_SEC, for a long
    // time.
    void start();

    static FeverShineBack* create();
    bool init() override;

    engine::Sprite* getShineImage() const { return shine_; }

private:
    engine::Sprite* shine_ = nullptr; // child, owned by the node tree
};

} // namespace game
