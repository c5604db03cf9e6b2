#pragma once

#include "base/BaseTextSprite.h"

namespace neglect {

// A list entry's point value per piece, left aligned under the food's name.
class NeglectHarvestContentPoint : public BaseTextSprite {
public:
    static NeglectHarvestContentPoint* create();
    bool init() override;

    // Shows the value; 0 redraws the value held.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace neglect
