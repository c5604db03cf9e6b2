#pragma once

namespace game {

// One draw of the game's 48-bit generator (seeded at boot) scaled into [0, 1).
double drawUnitRandom();

} // namespace game
