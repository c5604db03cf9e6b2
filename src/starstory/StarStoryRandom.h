#pragma once

namespace starstory {

// A draw uniform in [0, 1) from the game's generator, seeded once at boot.
float randomUnit();

} // namespace starstory
