#pragma once

namespace star {

// The experience a star needs, which grows with the number of stars already open. Experience is
// one running total per star; the level is stored beside it.
class StarExpTable {
public:
    // Levels that have a span: a star leaves level 1 to 9 by filling its bar.
    static constexpr int SPAN_NUM = 9;

    // The total at which the star reaches level index + 2 with `openNum` stars open: the base row
    // of that many open stars times its multiplier, in single precision and rounded down. -1 for
    // an index of 9 or more (no further level) or below 0. An open count outside 0..30 is held
    // to it.
    static int getStarExp(int index, int openNum);
    // Experience needed to leave `level` (1..9); -1 at level 10 or above. A level below 1 counts
    // as 1.
    static int calcSpan(int level, int openNum);
    // The progress within the current level worked out from the total alone; -1 once the total
    // is past every span.
    static int calcProgress(int total, int openNum);
};

} // namespace star
