/*
 * Works out star experience thresholds from six base rows and one rule per open count. getStarExp
 * gives running totals, calcSpan subtracts two neighbouring totals to get the length of one level,
 * and calcProgress takes the spans off a total one by one. Both build on getStarExp, so they share
 * its rounding and spans and progress agree.
 */
#include "star/StarExpTable.h"

#include "data/GameConstData.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace star {

namespace {

using Row = std::array<int, StarExpTable::SPAN_NUM>;

// Base rows, from the fewest open stars to the most.
constexpr std::array<Row, 6> kBaseRows{{
    {9, 19, 30, 48, 70, 106, 146, 190, 241},
    {103, 354, 628, 931, 1259, 1614, 1996, 2406, 2850},
    {443, 1041, 1745, 2543, 3444, 4457, 5580, 6814, 8161},
    {1782, 4555, 7784, 11478, 15636, 20311, 25493, 31160, 37399},
    {4615, 11822, 20229, 29835, 40658, 52830, 66354, 81231, 97467},
    {12832, 33274, 57126, 84387, 115060, 149561, 187895, 230055, 276060},
}};

// Picks a row of kBaseRows and scales it; counts 5 to 9 share row 2 and differ in the multiplier
// alone.
struct OpenRule {
    int row;
    float multiplier;
};

// One rule per open count 0..30. With all 30 open (only after the ending, when open stars are
// grown again) the row of 18 to 28 comes back without a multiplier.
constexpr std::array<OpenRule, data::GameConstData::MAX_STAR_NUM + 1> kOpenRules{{
    {0, 1.0f},     {0, 2.5f},     {1, 1.0f},     {1, 1.42402f}, {1, 1.81272f}, {2, 1.0f},
    {2, 1.73619f}, {2, 1.908f},   {2, 2.1043f},  {2, 2.8405f},  {3, 1.0f},     {3, 1.1337f},
    {3, 1.2407f},  {3, 1.40118f}, {3, 1.50816f}, {3, 1.61514f}, {3, 1.72212f}, {3, 1.85584f},
    {4, 1.0f},     {4, 1.10261f}, {4, 1.20521f}, {4, 1.30782f}, {4, 1.41042f}, {4, 1.51303f},
    {4, 1.61564f}, {4, 1.71824f}, {4, 1.82085f}, {4, 1.92346f}, {4, 2.02606f}, {5, 1.0f},
    {4, 1.0f},
}};

} // namespace

int StarExpTable::getStarExp(int index, int openNum) {
    if (index < 0 || index >= SPAN_NUM) {
        return -1;
    }
    // With one star open, index 0 gives 9 * 2.5 = 22.5, so 22, and index 1 gives 47.
    const OpenRule& rule = kOpenRules[static_cast<std::size_t>(
        std::clamp(openNum, 0, data::GameConstData::MAX_STAR_NUM))];
    const float base = static_cast<float>(
        kBaseRows[static_cast<std::size_t>(rule.row)][static_cast<std::size_t>(index)]);
    return static_cast<int>(std::floor(base * rule.multiplier));
}

int StarExpTable::calcSpan(int level, int openNum) {
    const int index = std::max(level, 1) - 1;
    const int total = getStarExp(index, openNum);
    if (total < 0) {
        return -1;
    }
    // Level 1 has no earlier total, and asking for index -1 would return -1 and lengthen the span
    // by one. With one star open, level 2 spans 47 - 22 = 25.
    return total - (index > 0 ? getStarExp(index - 1, openNum) : 0);
}

int StarExpTable::calcProgress(int total, int openNum) {
    int previous = 0;
    for (int index = 0; index < SPAN_NUM; ++index) {
        const int reach = getStarExp(index, openNum);
        const int span = reach - previous;
        // A total equal to the span already belongs to the next level: with one star open, 22
        // gives 0 and 30 gives 8.
        if (total < span) {
            return total;
        }
        total -= span;
        previous = reach;
    }
    return -1;
}

} // namespace star
