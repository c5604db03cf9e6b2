#pragma once

namespace engine {
class FiniteTimeAction;
}

namespace lib::tool {

// A burst: the node flies off in a random direction by a random distance, easing out over `t`
// seconds while fading out (0.1 s longer).
class ActionBomb {
public:
    // Any direction.
    static engine::FiniteTimeAction* createAction(float t, float maxDistance, float minDistance);
    // Angles in degrees, counter-clockwise from the right; the distance is drawn first, then the
    // angle, each uniformly from the game's random generator.
    static engine::FiniteTimeAction* createAction(float t, float maxDistance, float minDistance,
                                                  float minAngle, float maxAngle);
};

} // namespace lib::tool
