/*
 * Checks the static level arithmetic behind the grow bar without building a screen: the width of a
 * level, the progress inside it and the raw table of running totals, with -1 wherever no further
 * level exists.
 */
#include "grow/GrowLevelBar.h"

#include <gtest/gtest.h>

namespace hamcam::test {
namespace {

using grow::GrowLevelBar;

struct SpanCase {
    int kind;
    int level;
    int span;
};

TEST(GrowLevelTableTest, TheSpanOfALevelIsTheStepBetweenTwoTotals) {
    // Level 2 of kind 0 runs from total 355 to 3293, hence 2938; levels 0 and 10 have no span.
    const SpanCase cases[] = {
        {0, 1, 355},
        {0, 2, 2938},
        {1, 9, 248654 - 189085},
        {2, 1, 611},
        {3, 5, 70250 - 39336},
        {4, 1, 822},
        {4, 9, 352818 - 266792},
        {7, 1, 822}, // an unknown kind uses the last table
        {0, 10, -1},
        {4, 10, -1},
        {0, 0, -1},
    };
    for (const SpanCase& c : cases) {
        // The level goes first and the kind second, the reverse of the case's field order; both
        // are ints, so a swap would still compile.
        EXPECT_EQ(GrowLevelBar::calcMaxBarValue(c.level, c.kind), c.span)
            << "kind " << c.kind << " level " << c.level;
    }
}

struct ProgressCase {
    int kind;
    int total;
    int progress;
};

TEST(GrowLevelTableTest, TheProgressInALevelComesFromTheTotalAlone) {
    // A total equal to a threshold already belongs to the next level: for kind 0, 3292 gives 3292
    // - 355 = 2937, and 3293 starts again at 0.
    const ProgressCase cases[] = {
        {0, 0, 0},       {0, 354, 354},   {0, 355, 0},
        {0, 356, 1},     {0, 3292, 2937}, {0, 3293, 0},
        {2, 611, 0},     {2, 700, 89},    {4, 352817, 352817 - 266792},
        {0, 248654, -1}, {4, 352818, -1}, {0, 999999, -1},
    };
    for (const ProgressCase& c : cases) {
        EXPECT_EQ(GrowLevelBar::calcNowBarValue(c.total, c.kind), c.progress)
            << "kind " << c.kind << " total " << c.total;
    }
}

TEST(GrowLevelTableTest, NoLevelFollowsTheLastRowOfTheTable) {
    // Rows count from 0, so row 8 holds the total that ends level 9.
    EXPECT_EQ(GrowLevelBar::getHamsterExp(8, 0), 248654);
    EXPECT_EQ(GrowLevelBar::getHamsterExp(9, 0), -1);
    EXPECT_EQ(GrowLevelBar::getHamsterExp(-1, 0), -1);
}

} // namespace
} // namespace hamcam::test
