#pragma once

#include "base/BaseCreator.h"

namespace game {

// Makes the home screen's own actors: the idle gathering, the option, tutorial and reward-movie
// buttons and the hint message.
class GameCreator : public BaseCreator {
public:
    static GameCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace game
