#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace lib {

// Counts the seconds its scene runs frames and adds them to the stored total play time when the
// scene is left (the scene switcher calls saveSpendTime).
class GameTimer : public Actor, public WriteSaveData {
public:
    static GameTimer* create();
    bool init() override;

    void updateGame(float seconds);
    // Adds the seconds run since the last save to the stored total.
    void saveSpendTime();

    // The stored total when the timer was made.
    float getBaseTime() const { return base_; }
    float getElapsed() const { return elapsed_; }

private:
    float base_ = 0;
    float elapsed_ = 0;
    float saved_ = 0;
};

} // namespace lib
