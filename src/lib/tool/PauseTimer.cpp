/*
 * Keeps one stored time stamp and one process-wide flag that says whether the time since it is
 * still owed. Leaving writes a new stamp only while nothing is owed; paying clears the flag, and
 * settling also moves the stamp.
 */
#include "lib/tool/PauseTimer.h"

#include "data/CommonDataKey.h"
#include "engine/Clock.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/SecondsBetween.h"

namespace lib::tool {

PauseTimer* PauseTimer::create() {
    return engine::createAutoreleased<PauseTimer>();
}

void PauseTimer::pauseTime() {
    writeInteger64Data(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME,
                       static_cast<std::int64_t>(engine::clock::now()));
}

std::int64_t PauseTimer::getSpendTime() {
    return secondsBetween(getRead()->readInteger64Data(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME),
                          static_cast<std::int64_t>(engine::clock::now()));
}

void PauseTimer::startAway() {
    // This must run before the flag is set: with awayUnpaid_ already true the stamp would be
    // skipped.
    stampKeepingUnpaid();
    awayUnpaid_ = true;
}

void PauseTimer::stampKeepingUnpaid() {
    if (!awayUnpaid_) {
        pauseTime();
    }
}

void PauseTimer::markPaid() {
    awayUnpaid_ = false;
}

void PauseTimer::settle() {
    pauseTime();
    awayUnpaid_ = false;
}

} // namespace lib::tool
