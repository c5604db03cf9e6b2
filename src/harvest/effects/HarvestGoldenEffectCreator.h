#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the food effects of the golden kind by effect tag.
class HarvestGoldenEffectCreator : public BaseCreator {
public:
    static HarvestGoldenEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
