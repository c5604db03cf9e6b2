#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

#include <cstdint>
#include <ctime>

namespace game {

// Starts the fever time of the home screen: in the local hours 12 and 20, once per such hour
// (also across restarts, through the stored start second), and only after the tutorial has been
// shown once. While the fever runs it drives the countdown in the information band, and it ends
// the fever one minute after the stored start.
class GameFeverTime : public Actor, public lib::WriteSaveData {
public:
    // Length of one fever in minutes.
    static constexpr int FEVER_MAX_MIN = 1;

    static GameFeverTime* create();
    bool init() override;

    // The local hour of now is a fever hour.
    bool isFeverTimeZone() const;
    // A fever has already started in the local hour of now (same year, month, day and hour as
    // the stored start).
    static bool isFeverOnceInTime();
    // The minute since the stored start has passed.
    bool isEndFeverTime() const;
    // With `fever` on, shows the time left of the fever on the countdown labels.
    void updateLabel(bool fever);

    // The minutes and seconds the countdown shows for a fever started at `start`, at `now`.
    // Outside the fever's minute (a stored start from another time) it shows 0 and 0.
    struct TimeLeft {
        int minutes;
        int seconds;
    };
    static TimeLeft calcTimeLeft(std::time_t start, std::time_t now);
    // The clock now as a fever start second to store, whole in 64 bits.
    static std::int64_t nowAsStoredStart();

    void updateGame(float seconds);

private:
    static std::time_t storedStart();
};

} // namespace game
