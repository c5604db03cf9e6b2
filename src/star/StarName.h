#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace star {

// The name plate under the star, with the chosen star's name on it.
class StarName : public Actor {
public:
    static StarName* create();
    bool init() override;

    engine::Sprite* getNameSprite() const { return name_; }

    void updateGame(float seconds);

private:
    engine::Sprite* name_ = nullptr; // child once a star is chosen
};

} // namespace star
