/*
 * Works as a small state machine over saved values: the fever flag, an eyecatch guard flag and the
 * start second. On each update in play it may start a fever, when the local hour allows one and
 * none is stored for that hour, and then checks whether the running one is over. The time left is
 * computed from the stored start and the clock, so there is no counter to drift or to restore
 * after a restart.
 */
#include "game/GameFeverTime.h"

#include "base/BaseTextInfo.h"
#include "base/ChildByTag.h"
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Clock.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/tool/SecondsBetween.h"

#include <algorithm>

namespace game {

using data::DataKey;
using data::GameTag;

namespace {

constexpr int kFeverSeconds = GameFeverTime::FEVER_MAX_MIN * 60;

void showOn(engine::Node* parent, int tag, int value) {
    auto* label = childByTag<BaseTextInfo>(parent, tag);
    if (label != nullptr) {
        label->updateInfo(value);
    }
}

} // namespace

GameFeverTime* GameFeverTime::create() {
    return engine::createAutoreleased<GameFeverTime>();
}

bool GameFeverTime::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(GameTag::GAME_CLASS_FEVER_TIME);
    addEnableState(data::State::FLOW_GAME_START);
    schedule(&GameFeverTime::updateGame);
    return true;
}

std::int64_t GameFeverTime::nowAsStoredStart() {
    return static_cast<std::int64_t>(engine::clock::now());
}

std::time_t GameFeverTime::storedStart() {
    return static_cast<std::time_t>(lib::SingletonReadSaveData::getInstance()->readInteger64Data(
        DataKey::DATAKEY_INT_FEVER_START_TIME));
}

bool GameFeverTime::isFeverTimeZone() const {
    const int hour = engine::clock::localNow().tm_hour;
    const auto& hours = data::GameConstData::RELATIVE_TIME;
    return std::find(hours.begin(), hours.end(), hour) != hours.end();
}

// Comparing the date as well as the hour means a start at 12:05 yesterday leaves today's noon
// open, while one at 12:05 today blocks the rest of that hour.
bool GameFeverTime::isFeverOnceInTime() {
    const std::time_t start = storedStart();
    if (start == data::CommonConstData::INIT_VALUE_INT) {
        return false;
    }
    const std::tm s = engine::clock::localTime(start);
    const std::tm n = engine::clock::localNow();
    return s.tm_mday == n.tm_mday && s.tm_hour == n.tm_hour && s.tm_year == n.tm_year &&
           s.tm_mon == n.tm_mon;
}

// With whole seconds, 59 passed still counts as running and 60 ends the fever.
bool GameFeverTime::isEndFeverTime() const {
    const std::time_t start = storedStart();
    const std::time_t now = engine::clock::now();
    // A start after now comes from a clock set back or a damaged save; such a fever would
    // otherwise keep the cameras fast until the clock caught up.
    return start > now || lib::tool::secondsBetween(start, now) > kFeverSeconds - 1;
}

// Subtracts clock fields with a borrow. For a start at 12:00:10 and now 12:00:25, d is -15, so
// seconds are 45 and minutes are 0. At 12:01:05, d is 5 and m is 1, which gives 0 and 5. At the
// start itself it gives 1 and 0.
GameFeverTime::TimeLeft GameFeverTime::calcTimeLeft(std::time_t start, std::time_t now) {
    if (now < start || lib::tool::secondsBetween(start, now) > kFeverSeconds) {
        return TimeLeft{0, 0};
    }
    const std::tm s = engine::clock::localTime(start);
    const std::tm n = engine::clock::localTime(now);
    const int d = s.tm_sec - n.tm_sec;
    const int seconds = d >= 0 ? d : d + 60;
    int m = n.tm_min - s.tm_min;
    // The minute wrapped past the hour: 12:59 to 13:00 gives -59, corrected to 1.
    if (m < 0) {
        m += 60;
    }
    const int minutes = (d >= 0 ? FEVER_MAX_MIN : FEVER_MAX_MIN - 1) - m;
    if (minutes < 0) {
        return TimeLeft{0, 0};
    }
    return TimeLeft{minutes, seconds};
}

void GameFeverTime::updateLabel(bool fever) {
    if (!fever) {
        return;
    }
    const TimeLeft left = calcTimeLeft(storedStart(), engine::clock::now());
    engine::Node* scene = getScene();
    engine::Node* band =
        scene != nullptr ? scene->getChildByTag(GameTag::GAME_CLASS_INFO_FEVER_SPRITE) : nullptr;
    showOn(band, GameTag::GAME_CLASS_INFO_FEVER_MINUTS, left.minutes);
    showOn(band, GameTag::GAME_CLASS_INFO_FEVER_SECOND, left.seconds);
}

void GameFeverTime::updateGame(float seconds) {
    // Outside play the fever is not ended either; one whose minute passes meanwhile is closed on
    // the first update back.
    if (!isStateRegister()) {
        return;
    }
    if (!getRead()->readBoolData(DataKey::DATAKEY_BOOL_TUTORIAL_START)) {
        return;
    }
    if (isFeverTimeZone() && !isFeverOnceInTime()) {
        writeBoolData(DataKey::DATAKEY_BOOL_FEVER, true);
        // The guard keeps the start second from being rewritten. If it is still set from an
        // earlier fever, the old start stays, the end check below clears both flags, and a later
        // update starts the new fever properly.
        if (!getRead()->readBoolData(DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START)) {
            writeInteger64Data(DataKey::DATAKEY_INT_FEVER_START_TIME, nowAsStoredStart());
            writeBoolData(DataKey::DATAKEY_BOOL_EYECATCH_FEVER, true);
            writeBoolData(DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START, true);
        }
    }
    if (getRead()->readBoolData(DataKey::DATAKEY_BOOL_FEVER)) {
        if (isEndFeverTime()) {
            writeBoolData(DataKey::DATAKEY_BOOL_FEVER, false);
            writeBoolData(DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START, false);
        }
        // Also runs on the ending update, which leaves both labels at 0.
        updateLabel(true);
    } else {
        updateLabel(false);
    }
}

} // namespace game
