#pragma once

#include "base/BaseScrollManager.h"

namespace neglect {

// The scrolling list of the foods received, one per row, with the bar at its right.
class NeglectHarvestScrollManager : public BaseScrollManager {
public:
    static NeglectHarvestScrollManager* create();
    bool init() override;
};

} // namespace neglect
