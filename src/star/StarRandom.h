#pragma once

namespace star {

// One draw of the game's 48-bit generator scaled into [0, 1).
double drawStarRandom();

} // namespace star
