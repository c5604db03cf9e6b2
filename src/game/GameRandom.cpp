#include "game/GameRandom.h"

#include <cstdlib>

namespace game {

double drawUnitRandom() {
    // lrand48 gives 31 random bits.
    return static_cast<double>(lrand48()) / 2147483648.0;
}

} // namespace game
