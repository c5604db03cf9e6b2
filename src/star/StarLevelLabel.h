#pragma once

#include "base/BaseTextSprite.h"

namespace star {

// The level of the star being grown.
class StarLevelLabel : public BaseTextSprite {
public:
    static StarLevelLabel* create();
    bool init() override;

    // Stores and shows the stored level + add, never above 10.
    void updateInfo(int add) override;
    using BaseTextSprite::updateInfo;
};

} // namespace star
