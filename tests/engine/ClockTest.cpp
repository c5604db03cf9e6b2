/*
 * Checks the engine clock in a fixed zone: the fake clock's steps, its hand-over to the system
 * clock, and the parsing of local date texts. Tests set a known fake time, advance it and compare
 * whole seconds. Two parameterised suites feed the parser accepted and rejected texts. TearDown
 * returns to the system clock because the clock's state outlives a single test.
 */
#include "engine/Clock.h"
#include "engine/Log.h"
#include "support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>

namespace {

namespace clk = engine::clock;

// Runs each test in a fixed zone (Japan, no summer time) and leaves the clock as it found it.
class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { clk::useSystemClock(); }

private:
    // In this POSIX notation the sign is reversed: -9 means nine hours ahead of UTC.
    hamcam::test::TimeZoneScope zone_{"JST-9"};
};

// 2026-01-01T00:00:00 in Japan.
constexpr std::time_t kNewYear2026Jst = 1767193200;

TEST_F(ClockTest, FakeClockStandsStillUntilAdvanced) {
    clk::setFakeNow(kNewYear2026Jst);
    EXPECT_TRUE(clk::isFake());
    EXPECT_EQ(clk::now(), kNewYear2026Jst);
    EXPECT_EQ(clk::now(), kNewYear2026Jst);
    clk::advanceFake(3600);
    EXPECT_EQ(clk::now(), kNewYear2026Jst + 3600);
}

TEST_F(ClockTest, FractionalStepsAccumulate) {
    clk::setFakeNow(kNewYear2026Jst);
    // 59 frames come to about 0.983 s, so the whole second must not have moved yet.
    for (int frame = 0; frame < 59; ++frame) {
        clk::advanceFake(1.0 / 60.0);
    }
    EXPECT_EQ(clk::now(), kNewYear2026Jst);
    clk::advanceFake(1.0 / 60.0);
    // Sixty rounded sixtieths need not add up to exactly 1, so a clock that merely cut off the
    // fraction could still show the old second.
    EXPECT_EQ(clk::now(), kNewYear2026Jst + 1);
    EXPECT_NEAR(clk::nowPrecise(), kNewYear2026Jst + 1.0, 1e-6);
    // An hour of frames still ends on the hour.
    for (int frame = 0; frame < 60 * 3600; ++frame) {
        // 216,000 further steps, enough for a small error per frame to add up to a visible one.
        clk::advanceFake(1.0 / 60.0);
    }
    EXPECT_EQ(clk::now(), kNewYear2026Jst + 1 + 3600);
}

TEST_F(ClockTest, BackwardStepGivesEarlierWholeSecond) {
    clk::setFakeNow(kNewYear2026Jst);
    clk::advanceFake(-0.5);
    // The time is rounded down, not towards the start: half a second before midnight belongs to
    // the previous second.
    EXPECT_EQ(clk::now(), kNewYear2026Jst - 1);
}

TEST_F(ClockTest, NonFiniteStepIsIgnored) {
    clk::setFakeNow(kNewYear2026Jst);
    engine::setLogQuiet(true);
    // NaN or infinity, once added to the time, could not be removed by later steps, so the clock
    // must stay where it was.
    clk::advanceFake(std::numeric_limits<double>::quiet_NaN());
    clk::advanceFake(std::numeric_limits<double>::infinity());
    engine::setLogQuiet(false);
    EXPECT_EQ(clk::now(), kNewYear2026Jst);
}

TEST_F(ClockTest, LocalTimeUsesTheDeviceZone) {
    clk::setFakeNow(kNewYear2026Jst + 12 * 3600);
    const std::tm noon = clk::localNow();
    // Years count from 1900, so 2026 reads as 126.
    EXPECT_EQ(noon.tm_year, 126);
    EXPECT_EQ(noon.tm_mon, 0);
    EXPECT_EQ(noon.tm_mday, 1);
    EXPECT_EQ(noon.tm_hour, 12);
    EXPECT_EQ(noon.tm_min, 0);
}

TEST_F(ClockTest, AdvanceIsIgnoredOnTheSystemClock) {
    clk::setFakeNow(kNewYear2026Jst);
    clk::useSystemClock();
    EXPECT_FALSE(clk::isFake());
    engine::LogCapture capture;
    engine::setLogQuiet(true);
    clk::advanceFake(1e6);
    engine::setLogQuiet(false);
    EXPECT_TRUE(capture.contains("advanceFake"));
    // The system clock is back: it is nowhere near the fake date plus the ignored step.
    EXPECT_LE(std::abs(static_cast<double>(clk::now() - std::time(nullptr))), 5.0);
}

struct GoodDate {
    const char* text;
    std::time_t expected;
};

// Names the case in test lists by its text.
void PrintTo(const GoodDate& c, std::ostream* os) {
    *os << c.text;
}

// Inherits the zone and clock handling from ClockTest, so the expected seconds hold for Japan
// wherever the test runs.
class ParseGood : public ClockTest, public ::testing::WithParamInterface<GoodDate> {};

TEST_P(ParseGood, GivesTheLocalTime) {
    // Starts as the opposite of the expected result, so the check passes only if the parser wrote
    // the flag. ParseBad does the same with true.
    bool ok = false;
    EXPECT_EQ(clk::parseLocalDateTime(GetParam().text, &ok), GetParam().expected);
    EXPECT_TRUE(ok);
}

// The two leap days cover an ordinary leap year and 2000, a century year divisible by 400. Nine in
// the morning in Japan is midnight UTC, so their values are whole multiples of 86400.
INSTANTIATE_TEST_SUITE_P(
    Dates, ParseGood,
    ::testing::Values(GoodDate{"2026-01-01T00:00:00", kNewYear2026Jst},
                      GoodDate{"2026-01-01T12:00:00", kNewYear2026Jst + 12 * 3600},
                      GoodDate{"2026-01-01T20:00:59", kNewYear2026Jst + 20 * 3600 + 59},
                      GoodDate{"2025-12-31T23:59:59", kNewYear2026Jst - 1},
                      GoodDate{"2024-02-29T09:00:00", 1709164800},
                      GoodDate{"2000-02-29T09:00:00", 951782400}));

class ParseBad : public ClockTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ParseBad, IsRejected) {
    bool ok = true;
    EXPECT_EQ(clk::parseLocalDateTime(GetParam(), &ok), -1);
    EXPECT_FALSE(ok);
}

// Covers fields out of range, days the month does not have, wrong separators, missing digits and
// extra characters. 1900 was not a leap year, as it divides by 100 but not by 400. Signs and
// spaces are included because common number readers accept them.
INSTANTIATE_TEST_SUITE_P(
    Dates, ParseBad,
    ::testing::Values("", "2026-13-01T00:00:00", "2026-00-01T00:00:00", "2026-01-00T00:00:00",
                      "2026-01-32T00:00:00", "2026-04-31T00:00:00", "2026-02-29T00:00:00",
                      "1900-02-29T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:60:00",
                      "2026-01-01T00:00:60", "2026-01-01 00:00:00", "2026-01-01T00:00:00Z",
                      "2026-01-01T00:00:00 ", " 2026-01-01T00:00:00", "2026-1-01T00:00:00",
                      "2026-01-01T0:00:00", "+026-01-01T00:00:00", "2026-01-01T00:00",
                      "2026/01/01T00:00:00", "abcd-01-01T00:00:00", "2026-01-01T-1:00:00"));

TEST_F(ClockTest, ParseWithoutOkFlag) {
    EXPECT_EQ(clk::parseLocalDateTime("2026-01-01T00:00:00"), kNewYear2026Jst);
    // A date without a time is refused, and leaving out the flag is allowed on failure too.
    EXPECT_EQ(clk::parseLocalDateTime("2026-01-01"), -1);
}

} // namespace
