/*
 * Checks that PauseTimer keeps its stamp and the span since that stamp whole, for clocks from 2025
 * to the last second of 9999. The tests either plant a stamp straight in the settings store or let
 * pauseTime write one, then read the span with getSpendTime. They share the fake engine clock and
 * the one store key, so each case sets the clock before it stamps or measures.
 */
#include "data/CommonDataKey.h"
#include "engine/Clock.h"
#include "lib/tool/PauseTimer.h"
#include "support/GameScreenFixture.h"
#include "support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <functional>
#include <limits>
#include <string>

using data::CommonDataKey;
using hamcam::test::GameScreenFixture;
using hamcam::test::TimeZoneScope;

namespace {

// The span expected when the true difference does not fit in 64 bits: the result has to stop at
// the maximum, not wrap to a negative number.
constexpr std::int64_t kNoLongerSpan = std::numeric_limits<std::int64_t>::max();

// Dates in UTC, so 2038-01-19T03:14:07 is the last second a 32-bit int holds.
class PauseTimerTimesTest : public GameScreenFixture {
protected:
    // These tests set the store up themselves, as a device before its first launch.
    bool startsFromLaunch() const override { return false; }

    // A date that does not parse fails the test through EXPECT_TRUE but still returns, because the
    // ASSERT macros cannot be used in a function that returns a value.
    static std::time_t at(const std::string& local) {
        bool ok = false;
        const std::time_t t = engine::clock::parseLocalDateTime(local, &ok);
        EXPECT_TRUE(ok) << local;
        return t;
    }
    static std::int64_t storedStamp() {
        return store().getInt64(CommonDataKey::DATAKEY_INT_PAUSE_TIME);
    }

    // at() parses local time, so this zone is what makes the date strings mean UTC on a machine
    // set to another zone.
    TimeZoneScope utc_{"UTC0"};
};

// The second and third clocks are one second apart on either side of the int limit, so a narrowing
// that is off by one shows up.
const char* const kClocks[] = {
    "2025-06-01T10:30:08", "2038-01-19T03:14:07", "2038-01-19T03:14:08",
    "2100-01-01T00:00:00", "9999-12-31T23:59:59",
};

TEST_F(PauseTimerTimesTest, TheTimeAwayIsTheWholeDifferenceFromAnyStoredStampAtAnyClock) {
    struct Stamp {
        const char* name;
        // Stores the stamp for a clock standing at `now`; gives the span it must read as.
        std::function<std::int64_t(std::int64_t now)> store;
    };
    const std::string key = CommonDataKey::DATAKEY_INT_PAUSE_TIME;
    const Stamp stamps[] = {
        {"INT_MIN",
         [&](std::int64_t now) {
             store().setInt(key, INT_MIN);
             // now is 64 bits wide, so the subtraction is too: at 2038-01-19T03:14:07 it gives
             // 2147483647 + 2147483648 = 4294967295, which no int could hold.
             return now - INT_MIN;
         }},
        {"INT_MAX",
         [&](std::int64_t now) {
             store().setInt(key, INT_MAX);
             return now - INT_MAX;
         }},
        {"-999",
         [&](std::int64_t now) {
             store().setInt(key, -999);
             return now + 999;
         }},
        // A float under the key, from a damaged save: further back than any time can be.
        {"float -3.4e38",
         [&](std::int64_t) {
             store().setFloat(key, -3.4e38f);
             return kNoLongerSpan;
         }},
        {"0",
         [&](std::int64_t now) {
             store().setInt(key, 0);
             return now;
         }},
        {"now-60",
         [&](std::int64_t now) {
             // Written with setInt64 because now - 60 is itself past the int range for the later
             // clocks.
             store().setInt64(key, now - 60);
             return std::int64_t{60};
         }},
        {"now+60",
         [&](std::int64_t now) {
             store().setInt64(key, now + 60);
             return std::int64_t{-60};
         }},
    };
    engine::RefPtr<lib::tool::PauseTimer> timer = lib::tool::PauseTimer::create();
    for (const char* clock : kClocks) {
        for (const Stamp& stamp : stamps) {
            SCOPED_TRACE(std::string(clock) + " with stamp " + stamp.name);
            const std::time_t now = at(clock);
            engine::clock::setFakeNow(now);
            // Stored anew for each clock, since some stamps are relative to now. Each one replaces
            // the last under the same key, so nothing has to be cleared in between.
            const std::int64_t expected = stamp.store(now);
            const std::int64_t spent = timer->getSpendTime();
            EXPECT_EQ(spent, expected);
        }
    }
}

TEST_F(PauseTimerTimesTest, AStampTakenPast2038IsStoredWholeAsAnIntAndCountsOn) {
    engine::RefPtr<lib::tool::PauseTimer> timer = lib::tool::PauseTimer::create();
    for (const char* clock : kClocks) {
        SCOPED_TRACE(clock);
        const std::time_t now = at(clock);
        engine::clock::setFakeNow(now);
        timer->pauseTime();
        EXPECT_EQ(storedStamp(), now);
        engine::clock::advanceFake(3600);
        EXPECT_EQ(timer->getSpendTime(), 3600);
        // Set back: the negative span is the caller's to judge.
        engine::clock::setFakeNow(now - 90);
        EXPECT_EQ(timer->getSpendTime(), -90);
    }
    // Starts false, so a missing entry fails the test just as an entry of another type does.
    bool typedInt = false;
    for (const auto& entry : store().entries()) {
        if (entry.key == CommonDataKey::DATAKEY_INT_PAUSE_TIME) {
            typedInt = entry.type == engine::SettingsStore::Type::Int;
        }
    }
    EXPECT_TRUE(typedInt) << "the stamp keeps its int type in the store";
}

TEST_F(PauseTimerTimesTest, AStampStoredBeforeTheTimesWereWidenedReadsBackUnchanged) {
    // As an earlier build wrote it: a plain int of today.
    store().setInt(CommonDataKey::DATAKEY_INT_PAUSE_TIME, 1748773808);
    engine::clock::setFakeNow(at("2038-01-19T03:14:08"));
    engine::RefPtr<lib::tool::PauseTimer> timer = lib::tool::PauseTimer::create();
    // Read after create(), so this also shows that making a timer leaves the stored stamp alone.
    EXPECT_EQ(storedStamp(), 1748773808);
    // INT_MAX is widened before 1 is added, as the sum would overflow an int. The expected span is
    // 2147483648 - 1748773808 = 398709840 s.
    EXPECT_EQ(timer->getSpendTime(), std::int64_t{INT_MAX} + 1 - 1748773808);
}

} // namespace
