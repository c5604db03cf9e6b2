#pragma once

#include "base/BaseTextSprite.h"

namespace grow {

// The new level inside the level-up banner.
class GrowEyecatchLevelLabel : public BaseTextSprite {
public:
    static constexpr float FONT_SCALE = 1.5f;

    static GrowEyecatchLevelLabel* create();
    bool init() override;

    // Shows the stored level of the kind shown (the argument is not used).
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace grow
