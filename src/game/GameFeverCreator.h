#pragma once

#include "base/BaseCreator.h"

namespace game {

// Makes the fever actors of the home screen: the illuminations, the fever eyecatch (with its
// hamster and shine) and the fever clock.
class GameFeverCreator : public BaseCreator {
public:
    static GameFeverCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace game
