/*
 * Checks secondsBetween against a table of spans: the result is to minus from, negative when time
 * runs backwards, and is held at the 64-bit limits when the true difference does not fit.
 */
#include "lib/tool/SecondsBetween.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(SecondsBetween, IsTheWholeSpanAndHeldToTheRangeAtItsEnds) {
    struct Span {
        std::int64_t from;
        std::int64_t to;
        std::int64_t seconds;
    };
    // Some rows sit one second either side of a limit: from kMin to -1 is exactly kMax and fits,
    // while kMin to 0 would be 2^63 and is held at kMax. From kMax to -2 is one below kMin and is
    // held there.
    const Span spans[] = {
        {1748773808, 1748773868, 60},
        {1748773868, 1748773808, -60},
        // Across the last second a 32-bit int holds, either way.
        {INT_MAX - 10, std::int64_t{INT_MAX} + 10, 20},
        {std::int64_t{INT_MAX} + 10, INT_MAX - 10, -20},
        {INT_MIN, 1748773808, 1748773808 - std::int64_t{INT_MIN}},
        {INT_MIN, 253402300799, 253402300799 - std::int64_t{INT_MIN}},
        // A stamp from a damaged save at the range's ends.
        {kMin, 1748773808, kMax},
        {kMin, 0, kMax},
        {kMin, -1, kMax},
        {kMax, 1748773808, 1748773808 - kMax},
        {kMax, -2, kMin},
        {kMin, kMax, kMax},
        {kMax, kMin, kMin},
        {kMax, kMax, 0},
    };
    for (const Span& s : spans) {
        SCOPED_TRACE(::testing::Message() << s.from << " -> " << s.to);
        EXPECT_EQ(lib::tool::secondsBetween(s.from, s.to), s.seconds);
    }
}

} // namespace
