#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the food effects of the djunga kind by effect tag.
class HarvestDjungaEffectCreator : public BaseCreator {
public:
    static HarvestDjungaEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
