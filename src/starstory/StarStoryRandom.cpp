#include "starstory/StarStoryRandom.h"

#include <cstdlib>

namespace starstory {

float randomUnit() {
    // lrand48 gives 31 random bits.
    return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
}

} // namespace starstory
