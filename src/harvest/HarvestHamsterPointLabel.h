#pragma once

#include "base/BaseTextSprite.h"

namespace harvest {

// The point value of one piece of the caught food, at the top left.
class HarvestHamsterPointLabel : public BaseTextSprite {
public:
    static HarvestHamsterPointLabel* create();
    bool init() override;

    // Shows the value; 0 redraws the value shown now.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace harvest
