#pragma once

#include "base/BaseTextSprite.h"

namespace game {

// The points the reward movie pays, on the offer panel; they grow with the open cameras.
class GameAdMoviePointLabel : public BaseTextSprite {
public:
    // The reward for `cameras` open cameras: 3 → 400, 4 → 1200, 5 → 3000, 6 → 6000, any other
    // number 100.
    static int getRewardPoint(int cameras);

    static GameAdMoviePointLabel* create();
    bool init() override;

    // Shows the reward for the stored number of open cameras (the argument is not used).
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace game
