#pragma once

#include "base/Actor.h"

namespace engine {
class Sprite;
}

namespace game {

// The reward-movie offer panel: shown exactly while the home screen is in FLOW_GAME_ADMOVIE.
// Its close and see buttons and its point label are its children.
class GameAdMovieBack : public Actor {
public:
    static GameAdMovieBack* create();
    bool init() override;

    engine::Sprite* getBackImage() const { return back_; }

    void updateGame(float seconds);

private:
    engine::Sprite* back_ = nullptr; // child, owned by the node tree
};

} // namespace game
