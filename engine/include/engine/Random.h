#pragma once

#include <ctime>
#include <optional>

// The seed the game gives its random generator at boot. Normally the time; the desktop runner's
// --seed fixes it so that a scripted run draws the same foods every time.
namespace engine::random {

// From now on bootSeed() returns `seed` instead of the time.
void setSeedOverride(long seed);
void clearSeedOverride();
std::optional<long> seedOverride();

// The seed to hand to srand48: the override when one is set, otherwise `now`.
long bootSeed(std::time_t now);

} // namespace engine::random
