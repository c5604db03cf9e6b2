#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the harvest's catch actors by tag: the hamster manager, the choice, the label hub and the
// hamster.
class HarvestCreator : public BaseCreator {
public:
    static HarvestCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
