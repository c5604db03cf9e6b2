#pragma once

#include "base/BaseCreator.h"

namespace grow {

// Makes the hamster, the level bar, the back shine and the absorb sparkles of the grow screen.
class GrowCreator : public BaseCreator {
public:
    static GrowCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace grow
