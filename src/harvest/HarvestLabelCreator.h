#pragma once

#include "base/BaseCreator.h"

namespace harvest {

// Makes the harvest's labels by tag: the two name plates, the two numbers and the rarity badge.
class HarvestLabelCreator : public BaseCreator {
public:
    static HarvestLabelCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace harvest
