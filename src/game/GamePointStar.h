#pragma once

#include "base/BaseTextSprite.h"

namespace game {

// The point balance in the information band. It shows the stored balance on the first frame of
// each stay in normal play.
class GamePointStar : public BaseTextSprite {
public:
    static GamePointStar* create();
    bool init() override;

    // Balance = stored balance + add (held to 0..MAX_TOTAL_POINT); shows it and stores it.
    void updateInfo(int add) override;
    using BaseTextSprite::updateInfo;
    // The point just right of the number shown.
    engine::Vec2 getLastPosition() const;

    void updateGame(float seconds);

private:
    bool shown_ = false;
};

} // namespace game
