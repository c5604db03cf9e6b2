#pragma once

#include "harvest/HarvestNumberLabel.h"

namespace harvest {

// How many pieces of the food were gathered, at the top right.
class HarvestFoodNumLabel : public HarvestNumberLabel {
public:
    static HarvestFoodNumLabel* create();
    bool init() override;
};

} // namespace harvest
