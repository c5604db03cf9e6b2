#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

#include <cstdint>

namespace lib::tool {
class PauseTimer;
}

namespace game {

// Works out how many foods each unlocked kind gathered while the player was away, and adds them
// to the kind's stored idle count (at most MAX_NEGLECT). The idle-harvest screen pays the counts
// out. It pays once per build of the home screen, in its first loading frame, for the time since
// the stored pause stamp; and again whenever the player comes back from the background to this
// home screen (on it, or on a screen pushed over it), on the first frame the home screen plays
// again, since it is not built anew then. Once paid and playing, it moves the stamp on (see
// lib::tool::PauseTimer), so no time away is paid twice, by this screen or by a later launch.
class GameCalcNeglectFood : public Actor, public lib::WriteSaveData {
public:
    // Nothing is gathered in the first 30 minutes away.
    static constexpr int START_TIME = 1800;
    // After that, one step every 20 minutes.
    static constexpr int UPPER_TIME = 1200;
    // The share of a kind's percent gathered per step and level.
    static constexpr float UPPER_PERCENT = 0.03f;

    static GameCalcNeglectFood* create();
    bool init() override;

    // Foods one kind gathers in `away` seconds at `level` with its percent, in single precision
    // and rounded to the nearest whole food (halves away from zero); 0 under START_TIME (a clock
    // set back too). Any span of the 64-bit range works: the result is held to 0..INT_MAX.
    static int calcGatheredFood(std::int64_t away, int level, float percent);
    // The stored count plus what was gathered, held to 0..MAX_NEGLECT.
    static int addNeglectFood(int stored, int gathered);

    // The calculation for every unlocked kind.
    void calcNeglectFood();
    // Whether the build's calculation has run.
    bool isCalculated() const { return calculated_; }

    void updateGame(float seconds);

private:
    lib::tool::PauseTimer* pauseTimer_ = nullptr; // child, owned by the node tree
    bool calculated_ = false;
    bool settled_ = false;
};

} // namespace game
