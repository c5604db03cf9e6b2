#include "star/StarRandom.h"

#include <cstdlib>

namespace star {

double drawStarRandom() {
    // lrand48 gives 31 random bits.
    return static_cast<double>(lrand48()) / 2147483648.0;
}

} // namespace star
