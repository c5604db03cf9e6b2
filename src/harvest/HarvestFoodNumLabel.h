#pragma once

#include "base/BaseTextSprite.h"

namespace harvest {

// How many pieces of the food were gathered, at the top right.
class HarvestFoodNumLabel : public BaseTextSprite {
public:
    static HarvestFoodNumLabel* create();
    bool init() override;

    // Shows the value; 0 redraws the value shown now.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace harvest
