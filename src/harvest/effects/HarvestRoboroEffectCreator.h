#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the food effects of the roboro kind by effect tag.
class HarvestRoboroEffectCreator : public BaseCreator {
public:
    static HarvestRoboroEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
