#pragma once

#include "base/BaseTextSprite.h"

namespace star {

// The new level inside the level-up banner.
class StarLevelUpLevelLabel : public BaseTextSprite {
public:
    static StarLevelUpLevelLabel* create();
    bool init() override;

    // Shows the stored level; the value is ignored.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace star
