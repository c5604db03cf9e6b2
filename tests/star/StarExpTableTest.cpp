#include "star/StarExpTable.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using star::StarExpTable;

struct TableCase {
    int open;
    std::array<int, StarExpTable::SPAN_NUM> totals;
};

// Whole rows: each multiplier rounds down in single precision, so the halves of 2.5 fall away.
const TableCase kTables[] = {
    {0, {9, 19, 30, 48, 70, 106, 146, 190, 241}},
    {1, {22, 47, 75, 120, 175, 265, 365, 475, 602}},
    {2, {103, 354, 628, 931, 1259, 1614, 1996, 2406, 2850}},
    {18, {4615, 11822, 20229, 29835, 40658, 52830, 66354, 81231, 97467}},
    // The last star to open needs the last row as it stands.
    {29, {12832, 33274, 57126, 84387, 115060, 149561, 187895, 230055, 276060}},
    // After the ending every star can be grown again, on the 18-28 row without a multiplier.
    {30, {4615, 11822, 20229, 29835, 40658, 52830, 66354, 81231, 97467}},
};

TEST(StarExpTable, RowsByOpenStars) {
    for (const TableCase& row : kTables) {
        for (int index = 0; index < StarExpTable::SPAN_NUM; ++index) {
            EXPECT_EQ(StarExpTable::getStarExp(index, row.open),
                      row.totals[static_cast<std::size_t>(index)])
                << "open " << row.open << " index " << index;
        }
        EXPECT_EQ(StarExpTable::getStarExp(StarExpTable::SPAN_NUM, row.open), -1);
        EXPECT_EQ(StarExpTable::getStarExp(-1, row.open), -1);
    }
}

TEST(StarExpTable, MultipliersRoundDownInSinglePrecision) {
    struct Case {
        int open;
        int index;
        int total;
    };
    const Case cases[] = {
        {3, 0, 146},    // 103 x 1.42402 = 146.67
        {4, 8, 5166},   // 2850 x 1.81272 = 5166.25
        {9, 8, 23181},  // 8161 x 2.8405 = 23181.32
        {11, 0, 2020},  // 1782 x 1.1337 = 2020.25
        {17, 8, 69406}, // 37399 x 1.85584 = 69406.56
        // 97467 x 2.02606 is 197473.99 in double precision but rounds to 197474 in single.
        {28, 8, 197474},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StarExpTable::getStarExp(c.index, c.open), c.total) << "open " << c.open;
    }
}

TEST(StarExpTable, SpansAndProgressFollowTheTotal) {
    // With one star open: spans 22, 25, 28, ... and 602 in all.
    EXPECT_EQ(StarExpTable::calcSpan(1, 1), 22);
    EXPECT_EQ(StarExpTable::calcSpan(2, 1), 25);
    EXPECT_EQ(StarExpTable::calcSpan(9, 1), 602 - 475);
    EXPECT_EQ(StarExpTable::calcSpan(10, 1), -1);
    EXPECT_EQ(StarExpTable::calcSpan(0, 1), 22);
    struct Case {
        int total;
        int progress;
    };
    const Case cases[] = {{0, 0}, {21, 21}, {22, 0}, {30, 8}, {601, 126}, {602, -1}, {9999, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(StarExpTable::calcProgress(c.total, 1), c.progress) << "total " << c.total;
    }
    // The open count is held to 0..30.
    EXPECT_EQ(StarExpTable::getStarExp(8, -3), 241);
    EXPECT_EQ(StarExpTable::getStarExp(8, 45), 97467);
}

} // namespace
