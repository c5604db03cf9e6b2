#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

#include <cstdint>

namespace lib::tool {

// Stamps the wall-clock time the player leaves (the app, or the home screen) and later tells
// how long ago that was. The stamp is stored, so the time away spans closed launches too.
// Times are whole seconds in 64 bits, so they run on past 2038.
//
// The stamp starts the time away that no home screen has paid yet (in foods and camera waits).
// Whether that time is running is known to the process: from its start (the stored stamp's time
// is owed to the first home screen), from leaving the home screen and from going to the
// background over it, until a home screen pays. While it runs, nothing moves the stamp on, so a
// second trip to the background or a later screen cannot shorten what is owed.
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

    // The player leaves the home screen for another, or the app goes to the background: the
    // time away starts now, unless time away is already running unpaid (the player was on
    // another screen, or came back and no home screen has paid yet), whose earlier stamp stays.
    void startAway();
    // A screen covers the home screen (the harvest after a camera tap): stamps now as
    // pauseTime() does, but keeps the stamp of time away still unpaid. Nothing becomes owed:
    // the home screen stays.
    void stampKeepingUnpaid();
    // A home screen has paid the time since the stamp; the stamp stays, for the cameras still
    // being built to read. settle() later moves it on.
    void markPaid();
    // Everything up to now is paid: the stamp moves to now and nothing is owed, so a later
    // launch pays only the time after this.
    void settle();

    // Whether time away since the stamp is running that no home screen has paid yet.
    static bool isAwayUnpaid() { return awayUnpaid_; }
    // As at process start: the stored stamp's time is owed. For tests that play several
    // launches in one process.
    static void resetAwayUnpaid() { awayUnpaid_ = true; }

private:
    static inline bool awayUnpaid_ = true;
};

} // namespace lib::tool
