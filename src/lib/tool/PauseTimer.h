#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace lib::tool {

// Stamps the wall-clock time the player leaves (the app, or the home screen) and later tells
// how long ago that was. The stamp is stored, so the time away spans closed launches too.
class PauseTimer : public Actor, public WriteSaveData {
public:
    static PauseTimer* create();
    // Actor set-up (WriteSaveData has an init of its own).
    bool init() override { return Actor::init(); }

    // Stores the current time in whole seconds.
    void pauseTime();
    // Seconds since the stored stamp; negative if the clock was set back meanwhile.
    int getSpendTime();
};

} // namespace lib::tool
