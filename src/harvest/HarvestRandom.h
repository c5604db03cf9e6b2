#pragma once

namespace harvest {

// One draw of the game's 48-bit generator (seeded at boot) in [0, 1), as the catch uses it: a
// float, so a draw just below 1 may round up to 1.
float drawHarvestRandom();

} // namespace harvest
