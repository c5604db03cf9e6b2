#pragma once

#include "base/BaseTextSprite.h"

namespace neglect {

// How many pieces of a list entry's food were gathered, right aligned and drawn large.
class NeglectHarvestContentNum : public BaseTextSprite {
public:
    static NeglectHarvestContentNum* create();
    bool init() override;

    // Shows the value; 0 redraws the value held.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace neglect
