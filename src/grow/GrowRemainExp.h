#pragma once

#include "base/BaseTextSprite.h"

namespace grow {

// The experience still needed to leave the current level, under the bar.
class GrowRemainExp : public BaseTextSprite {
public:
    static GrowRemainExp* create();
    bool init() override;

    // Shows bar maximum - `adding` - bar fill (at least 0), where `adding` is the experience
    // about to go into the bar; 0 at the top level.
    void updateInfo(int adding) override;
    using BaseTextSprite::updateInfo;
};

} // namespace grow
