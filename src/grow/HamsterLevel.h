#pragma once

#include "base/BaseTextSprite.h"

namespace grow {

// The level of the kind shown, bottom left beside the bar.
class HamsterLevel : public BaseTextSprite {
public:
    static HamsterLevel* create();
    bool init() override;

    // Stored level + `add`, held to MAX_HAMSTER_LEVEL, stored and shown.
    void updateInfo(int add) override;
    using BaseTextSprite::updateInfo;
};

} // namespace grow
