// The count a benchmark with a fixed number of iterations or repetitions runs: its own, or one
// when HAMCAM_BENCH_SMOKE is set (scripts/test.sh's check that every benchmark still runs).
#pragma once

#include <cstdlib>

namespace hamcam::bench {

inline int runs(int count) {
    return std::getenv("HAMCAM_BENCH_SMOKE") != nullptr ? 1 : count;
}

} // namespace hamcam::bench
