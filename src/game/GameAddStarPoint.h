#pragma once

#include "base/BaseTextSprite.h"

namespace game {

class GamePointStar;

// Moves pending points (left by a harvest, the idle harvest or the reward movie) into the
// balance during normal play: "+points" jumps beside the balance and fades, and the balance
// label catches up when it has gone. Points that arrive meanwhile wait for the next frame after
// the animation.
class GameAddStarPoint : public BaseTextSprite {
public:
    static constexpr const char* CONFIRM_END_ACTION = "EndActionOnce";

    static GameAddStarPoint* create();
    bool init() override;

    // Clears the pending points and adds them to the stored balance (held to MAX_TOTAL_POINT),
    // then shows "+points".
    void updateData(int points);
    // Moves `points` from the pending key into the balance, held to the largest total.
    void payPending(int points);
    void updateInfo(int points) override;
    using BaseTextSprite::updateInfo;
    // The jump and fade of the glyphs, ending in endAction.
    void createAction();
    // Once per animation: the balance label shows the new balance.
    void endAction();
    bool isRunning() const { return running_; }

    void updateGame(float seconds);

private:
    GamePointStar* findPointStar() const;

    bool running_ = false;
};

} // namespace game
