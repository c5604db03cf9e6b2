#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

#include <cstdint>

namespace lib::tool {

// Stamps the wall-clock time the player leaves (the app, or the home screen) and later tells
// how long ago that was. The stamp is stored, so the time away spans closed launches too.
// Times are whole seconds in 64 bits, so they run on past 2038.
class PauseTimer : public Actor, public WriteSaveData {
public:
    static PauseTimer* create();
    // Actor set-up (WriteSaveData has an init of its own).
    bool init() override { return Actor::init(); }

    // Stores the current time in whole seconds.
    void pauseTime();
    // Seconds since the stored stamp; negative if the clock was set back meanwhile. A stamp
    // that is not a time of the clock (a damaged save) gives a span held to the int64 range.
    std::int64_t getSpendTime();
};

} // namespace lib::tool
