#pragma once

#include "base/BaseTextSprite.h"

namespace game {

// The seconds of the fever countdown, two digits, right of the minutes in the countdown band.
class GameFeverSecondLabel : public BaseTextSprite {
public:
    static GameFeverSecondLabel* create();
    bool init() override;

    // Shows `seconds` (held to 0..99) with a leading zero below 10.
    void updateInfo(int seconds) override;
    using BaseTextSprite::updateInfo;

private:
    bool drawn_ = false;
};

} // namespace game
