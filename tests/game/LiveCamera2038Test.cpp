#include "game/HomeScreenFixture.h"
#include "support/DateParamName.h"
#include "support/TimeZoneScope.h"

#include <cstdint>
#include <string>

using hamcam::test::HomeScreenTest;
using hamcam::test::TimeZoneScope;

namespace {

// The cameras' waits from a clock given in UTC shortly before a date of note, so that each wait
// runs across it: a day of today, the last second a 32-bit int holds (2038-01-19T03:14:07),
// 2100 and the year 10000.
class LiveCameraClockTest : public HomeScreenTest,
                            public ::testing::WithParamInterface<const char*> {
protected:
    hamcam::test::HeadlessEngine::Options options() const override {
        hamcam::test::HeadlessEngine::Options o = HomeScreenTest::options();
        o.startTime = GetParam();
        return o;
    }

    static std::int64_t clockNow() { return static_cast<std::int64_t>(engine::clock::now()); }
    static std::int64_t stamp() {
        return store().getInt64(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME);
    }

    // Taps camera 0, which must show a hamster; the harvest comes in.
    void tapCamera() {
        ASSERT_TRUE(showsHamster(0));
        tap(cameraPoint(0));
        ASSERT_EQ(state(), State::FLOW_HARVEST_CREATE_CLASS);
        step();
    }
    // Stays in the harvest until `seconds` after the tap's stamp, then taps it away.
    void leaveHarvestAt(std::int64_t seconds) {
        ASSERT_TRUE(stepUntil([] { return state() == State::FLOW_HARVEST_START; }));
        ASSERT_TRUE(stepUntil([&] { return clockNow() >= stamp() + seconds; }, 60 * 60));
        tap(engine::Vec2(320, 480));
        ASSERT_EQ(state(), State::FLOW_GAME_START);
        step();
    }
    double secondsUntilReady(double limit) {
        int frames = 0;
        while (!showsHamster(0) && frames < limit * 60) {
            step();
            ++frames;
        }
        return frames / 60.0;
    }

    TimeZoneScope utc_{"UTC0"};
};

TEST_P(LiveCameraClockTest, ACameraReopensTwentySecondsAfterATenSecondHarvest) {
    enterHome();
    tapCamera();
    const std::int64_t tapped = stamp();
    EXPECT_EQ(tapped, clockNow()) << "the tap's stamp is the whole second";
    leaveHarvestAt(10);
    // The wait runs on across the date: within a second either way of 20 s.
    EXPECT_NEAR(secondsUntilReady(40), 20.0, 1.05);
    EXPECT_TRUE(showsHamster(0));
}

TEST_P(LiveCameraClockTest, TimeAwayFromTheHomeScreenCountsAgainstTheWait) {
    enterHome();
    tapCamera();
    leaveHarvestAt(12);
    // Leaving by the grow button stamps the time; the logo stands in for the grow screen.
    tap(engine::Vec2(68 + 168, 168));
    changer()->changeScene(1, 0);
    step(2);
    EXPECT_NEAR(store().getFloat(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC + "_0"), 18.0f, 1.05f);
    // 20 s away: more than the 18 s left.
    engine::clock::advanceFake(20);
    enterHome();
    EXPECT_TRUE(showsHamster(0));
}

TEST_P(LiveCameraClockTest, TheWaitRunsOnWhileTheAppIsInTheBackground) {
    enterHome();
    tapCamera();
    leaveHarvestAt(2);
    stepSeconds(3);
    EXPECT_FALSE(showsHamster(0));
    // No frame runs while the wall clock moves past the rest of the wait.
    engine::clock::advanceFake(40);
    step();
    EXPECT_TRUE(showsHamster(0));
}

INSTANTIATE_TEST_SUITE_P(Clocks, LiveCameraClockTest,
                         ::testing::Values("2025-06-01T10:29:59", "2038-01-19T03:13:59",
                                           "2099-12-31T23:59:59", "9999-12-31T23:59:59"),
                         hamcam::test::DateParamName());

} // namespace
