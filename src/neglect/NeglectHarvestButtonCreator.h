#pragma once

#include "base/BaseCreator.h"

namespace neglect {

// Makes the receive button, the closing panel and the panel's close button.
class NeglectHarvestButtonCreator : public BaseCreator {
public:
    static NeglectHarvestButtonCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace neglect
