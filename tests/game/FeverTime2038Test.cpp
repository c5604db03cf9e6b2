/*
 * Runs one fever hour on dates around and far beyond the end of 32-bit time and checks that the
 * fever lasts exactly a minute. Each case starts the engine's clock at a local Japanese date,
 * opens a home screen with just the fever actors and steps until chosen moments. The stored start
 * time is the thread through the test: it first holds the moment the fever opened and is then
 * overwritten with the end of the eyecatch, from which the minute is counted.
 */
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "game/FeverTestScene.h"
#include "lib/SingletonGameState.h"
#include "support/DateParamName.h"
#include "support/HeadlessFixture.h"
#include "support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <string>

namespace hamcam::test {
namespace {

using data::DataKey;
using data::State;

// In Japan (no summer time) the last second a 32-bit int holds, 03:14:07 UTC, is 12:14:07: the
// noon fever hour of 2038-01-19 holds it.
class FeverFarFutureTest : public HeadlessFixture,
                           public ::testing::WithParamInterface<const char*> {
protected:
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        // The checks read state, settings and the clock, never pixels.
        o.withRenderer = false;
        o.startTime = GetParam();
        return o;
    }
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Silenced after the base set-up and restored after the base teardown, so the log of the
        // teardown is quiet too while later tests log normally.
        engine::setLogQuiet(true);
    }
    void TearDown() override {
        HeadlessFixture::TearDown();
        engine::setLogQuiet(false);
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    static bool fever() { return store().getBool(DataKey::DATAKEY_BOOL_FEVER); }
    static std::int64_t storedStart() {
        // Read as 64 bits, since the dates after 12:14:07 on 2038-01-19 don't fit in 32.
        return store().getInt64(DataKey::DATAKEY_INT_FEVER_START_TIME);
    }
    static std::time_t at(const char* local) {
        bool ok = false;
        const std::time_t t = engine::clock::parseLocalDateTime(local, &ok);
        // A bad date marks the test as failed but does not stop it; the value is still returned.
        EXPECT_TRUE(ok) << local;
        return t;
    }
    void runUntil(std::int64_t t) {
        // Does nothing if the moment has already passed. The clock moves with the frames, so this
        // stops at the first frame that reaches t.
        while (engine::clock::now() < t) {
            step();
        }
    }

    // Made with the fixture, so the zone is set before SetUp starts the clock from a local date.
    TimeZoneScope japan_{"JST-9"};
};

TEST_P(FeverFarFutureTest, AFeverHourHoldsOneMinuteOfFeverFromTheEyecatchsEnd) {
    const std::time_t opened = at(GetParam());
    // Clears any earlier start time, so the scene treats this hour's fever as not yet held.
    store().setInt(DataKey::DATAKEY_INT_FEVER_START_TIME, data::CommonConstData::INIT_VALUE_INT);
    store().setBool(DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
    lib::SingletonGameState::getInstance()->changeState(State::FLOW_GAME_CREATE_CLASS);
    runScene(BaseScene::createScene(FeverTestScene::create()));
    step(3);
    ASSERT_TRUE(fever());
    ASSERT_EQ(state(), State::FLOW_GAME_FEVER);
    // Three frames take less than a second, so the stored whole second is still the one the clock
    // was started at.
    EXPECT_EQ(storedStart(), opened);

    // The eyecatch takes 6 s; the minute counts from its end, stored whole.
    runUntil(opened + 7);
    ASSERT_EQ(state(), State::FLOW_GAME_START);
    // For the start at 12:13:30 this is about 12:13:36, so the minute runs to 12:14:36 and crosses
    // the 32-bit limit on the way.
    const std::int64_t end = storedStart();
    // A range, because the frame that ends the eyecatch may fall into the next whole second.
    EXPECT_GE(end, opened + 6);
    EXPECT_LE(end, opened + 7);

    runUntil(end + 30);
    // One frame more after the moment is reached, so the scene has acted on that time before the
    // check.
    step();
    EXPECT_TRUE(fever()) << "half-way through the minute";
    runUntil(end + 59);
    step();
    EXPECT_TRUE(fever()) << "in the minute's last second";
    // The limit itself is outside the minute: at 59 seconds the fever still runs, at 60 it is
    // over.
    runUntil(end + 60);
    step();
    EXPECT_FALSE(fever());

    // Nothing more in this hour.
    stepSeconds(60);
    EXPECT_FALSE(fever());
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    // A second fever would have written a new start time, so the unchanged value shows that none
    // began.
    EXPECT_EQ(storedStart(), end);
}

// The 2026 date lies well within 32 bits and serves as the ordinary case. The others cross the
// limit or lie beyond it, up to the last day with a four-digit year.
INSTANTIATE_TEST_SUITE_P(Dates, FeverFarFutureTest,
                         ::testing::Values("2026-01-01T12:00:00",
                                           // the minute spans 12:14:07
                                           "2038-01-19T12:13:30", "2038-01-19T20:00:00",
                                           "2100-01-01T12:00:00", "2100-01-01T20:00:00",
                                           "9999-12-31T20:00:00"),
                         DateParamName());

} // namespace
} // namespace hamcam::test
