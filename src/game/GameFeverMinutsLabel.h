#pragma once

#include "base/BaseTextSprite.h"

namespace game {

// The minutes of the fever countdown, drawn with the fever digits inside the countdown band.
class GameFeverMinutsLabel : public BaseTextSprite {
public:
    static GameFeverMinutsLabel* create();
    bool init() override;

    // Shows `minutes` (held to the two places the band has room for).
    void updateInfo(int minutes) override;
    using BaseTextSprite::updateInfo;

private:
    bool drawn_ = false;
};

} // namespace game
