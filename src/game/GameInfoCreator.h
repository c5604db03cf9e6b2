#pragma once

#include "base/BaseCreator.h"

namespace game {

// Makes the information band's actors: the point labels and the fever countdown band with its
// minutes and seconds labels.
class GameInfoCreator : public BaseCreator {
public:
    static GameInfoCreator* create();

    Actor* createActor(int tag) override;
};

} // namespace game
