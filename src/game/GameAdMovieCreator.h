#pragma once

#include "base/BaseCreator.h"

namespace game {

// Makes the reward-movie offer panel and its parts: the panel, its close and see buttons and its
// point label (the screen adds the parts to the panel).
class GameAdMovieCreator : public BaseCreator {
public:
    static GameAdMovieCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace game
