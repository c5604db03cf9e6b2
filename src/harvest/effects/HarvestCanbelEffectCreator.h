#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the food effects of the canbel kind by effect tag.
class HarvestCanbelEffectCreator : public BaseCreator {
public:
    static HarvestCanbelEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
