#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the food effects of the black kind by effect tag.
class HarvestBlackEffectCreator : public BaseCreator {
public:
    static HarvestBlackEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
