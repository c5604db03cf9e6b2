#pragma once

#include "harvest/HarvestNumberLabel.h"

namespace harvest {

// The point value of one piece of the caught food, at the top left.
class HarvestHamsterPointLabel : public HarvestNumberLabel {
public:
    static HarvestHamsterPointLabel* create();
    bool init() override;
};

} // namespace harvest
