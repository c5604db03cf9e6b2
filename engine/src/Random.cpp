/*
 * Keeps one optional seed for the whole process; while it is set, bootSeed returns it and ignores
 * the time passed in.
 */
#include "engine/Random.h"

namespace engine::random {

namespace {
std::optional<long>& overrideSlot() {
    static std::optional<long> seed;
    return seed;
}
} // namespace

void setSeedOverride(long seed) {
    overrideSlot() = seed;
}

void clearSeedOverride() {
    overrideSlot().reset();
}

std::optional<long> seedOverride() {
    return overrideSlot();
}

long bootSeed(std::time_t now) {
    return overrideSlot().value_or(static_cast<long>(now));
}

} // namespace engine::random
