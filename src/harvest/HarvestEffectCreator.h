#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the harvest's effects by tag: the five food effect dispatchers and the three rarity
// effects.
class HarvestEffectCreator : public BaseCreator {
public:
    static HarvestEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
