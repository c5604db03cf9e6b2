#pragma once

#include "base/BaseCreator.h"

namespace neglect {

// Makes the list of the idle-harvest screen: its scroll manager, factory, layout, rows and bar.
class NeglectHarvestScrollCreator : public BaseCreator {
public:
    static NeglectHarvestScrollCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace neglect
