#pragma once

namespace engine {
class FiniteTimeAction;
}

namespace starstory {

// The flight of one sparkle thrown out below a flying star: it moves `distance` points in a
// random direction between 195 and 345 degrees (a fan under the star) over `seconds` while
// fading out, then runs `callback`.
engine::FiniteTimeAction* createFanSparkAction(float distance, float seconds,
                                               engine::FiniteTimeAction* callback);

} // namespace starstory
