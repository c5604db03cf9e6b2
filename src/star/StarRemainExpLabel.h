#pragma once

#include "base/BaseTextSprite.h"

namespace star {

// The experience still needed to leave the current level.
class StarRemainExpLabel : public BaseTextSprite {
public:
    static StarRemainExpLabel* create();
    bool init() override;

    // Told the amount about to be poured: the bar's room minus it, never below 0; 0 at level 10.
    void updateInfo(int adding) override;
    using BaseTextSprite::updateInfo;
};

} // namespace star
