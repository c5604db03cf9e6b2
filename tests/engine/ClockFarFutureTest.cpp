/*
 * Checks that the engine clock handles dates outside the range of 32-bit seconds, both when
 * reading text and when the fake clock runs on. Dates are parsed to seconds and, in the first
 * test, broken down again; later tests start the fake clock near a limit and advance it. The zone
 * is fixed to UTC, so the expected seconds do not depend on the machine.
 */
#include "engine/Clock.h"
#include "engine/Log.h"
#include "support/TimeZoneScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ctime>
#include <string>

namespace {

namespace clk = engine::clock;

// In UTC, where 2038-01-19T03:14:07 is the last second a 32-bit int holds; the zone and the
// clock are put back afterwards.
class ClockFarFutureTest : public ::testing::Test {
protected:
    void TearDown() override { clk::useSystemClock(); }

private:
    // Destroyed with the fixture, which is after TearDown has put the system clock back.
    hamcam::test::TimeZoneScope zone_{"UTC0"};
};

TEST_F(ClockFarFutureTest, DatesPast2038ReadAsTheirWholeSecondsAndBreakDownAgain) {
    struct Date {
        const char* text;
        std::int64_t seconds;
        int year;
        int month; // 1..12
        int day;
    };
    // The first two rows lie on either side of the 32-bit limit, 2147483647. INT_MAX is widened
    // before 1 is added because the sum would overflow an int.
    const Date dates[] = {
        {"2038-01-19T03:14:07", INT_MAX, 2038, 1, 19},
        {"2038-01-19T03:14:08", std::int64_t{INT_MAX} + 1, 2038, 1, 19},
        {"2100-01-01T00:00:00", 4102444800, 2100, 1, 1},
        {"9999-12-31T23:59:59", 253402300799, 9999, 12, 31},
    };
    for (const Date& d : dates) {
        SCOPED_TRACE(d.text);
        bool ok = false;
        const std::time_t t = clk::parseLocalDateTime(d.text, &ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(static_cast<std::int64_t>(t), d.seconds);
        const std::tm back = clk::localTime(t);
        // The C library counts years from 1900 and months from 0, hence the two corrections.
        EXPECT_EQ(back.tm_year + 1900, d.year);
        EXPECT_EQ(back.tm_mon + 1, d.month);
        EXPECT_EQ(back.tm_mday, d.day);
    }
}

TEST_F(ClockFarFutureTest, TheFirstAndLastYearsReadWholeAndTheSecondBeforeTheEpochIsADate) {
    struct Date {
        const char* text;
        std::int64_t seconds;
    };
    const Date dates[] = {
        {"1900-01-01T00:00:00", -2208988800},
        {"1969-12-31T23:59:59", -1},
        {"1970-01-01T00:00:00", 0},
        {"9999-12-31T23:59:59", 253402300799},
    };
    for (const Date& d : dates) {
        SCOPED_TRACE(d.text);
        // A failed parse also returns -1, the proper value for 1969-12-31T23:59:59, so only this
        // flag tells the two apart.
        bool ok = false;
        EXPECT_EQ(static_cast<std::int64_t>(clk::parseLocalDateTime(d.text, &ok)), d.seconds);
        EXPECT_TRUE(ok);
    }
}

TEST_F(ClockFarFutureTest, TheFakeClockRunsOnAcrossTheLast32BitSecondAndTheYear10000) {
    clk::setFakeNow(INT_MAX);
    for (int frame = 0; frame < 60; ++frame) {
        clk::advanceFake(1.0 / 60.0);
    }
    // 1/60 has no exact binary form, yet sixty such steps must land on the next whole second.
    EXPECT_EQ(static_cast<std::int64_t>(clk::now()), std::int64_t{INT_MAX} + 1);
    // Near 2^31 neighbouring doubles are about 5e-7 apart, so the tolerance leaves room for
    // rounding.
    EXPECT_NEAR(clk::nowPrecise(), 2147483648.0, 1e-5);

    clk::setFakeNow(clk::parseLocalDateTime("9999-12-31T23:59:59"));
    clk::advanceFake(1);
    const std::tm next = clk::localNow();
    EXPECT_EQ(next.tm_year + 1900, 10000);
    EXPECT_EQ(next.tm_mon, 0);
    EXPECT_EQ(next.tm_mday, 1);
}

TEST_F(ClockFarFutureTest, AStepBeyondTheClocksRangeIsRefusedWhole) {
    const std::time_t start = clk::parseLocalDateTime("2100-01-01T00:00:00");
    // 9.3e18 is just above the largest 64-bit integer, about 9.22e18. 4.7e18 is below it and still
    // refused, so the clock's range is narrower than 64-bit seconds.
    for (const double step : {1e300, -1e300, 9.3e18, -9.3e18, 4.7e18}) {
        SCOPED_TRACE(step);
        clk::setFakeNow(start);
        // A new capture for each step, so the message has to come from that step. Quieting the log
        // does not keep lines from the capture.
        engine::LogCapture capture;
        engine::setLogQuiet(true);
        clk::advanceFake(step);
        engine::setLogQuiet(false);
        EXPECT_EQ(clk::now(), start);
        EXPECT_TRUE(capture.contains("beyond the clock's range"));
    }
    // A step of many thousand years is still a step.
    clk::setFakeNow(start);
    // About 31,700 years, added in full.
    clk::advanceFake(1e12);
    EXPECT_EQ(static_cast<std::int64_t>(clk::now()),
              static_cast<std::int64_t>(start) + 1000000000000);
}

} // namespace
