/*
 * Turns two random draws into a distance and an angle, converts them to an x/y offset and builds a
 * relative move from it.
 */
#include "lib/tool/ActionBomb.h"

#include "engine/ActionComposites.h"
#include "engine/ActionEase.h"
#include "engine/ActionIntervals.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace lib::tool {

namespace {

constexpr float kEaseRate = 2;
constexpr float kFadeLonger = 0.1f;

// Uniform in [0, 1) from the 48-bit generator the game seeds at boot.
double draw() {
    // lrand48() gives 0 to 2^31 - 1, so dividing by 2^31 stays below 1.
    return static_cast<double>(lrand48()) / 2147483648.0;
}

} // namespace

engine::FiniteTimeAction* ActionBomb::createAction(float t, float maxDistance, float minDistance) {
    return createAction(t, maxDistance, minDistance, 0, 360);
}

engine::FiniteTimeAction* ActionBomb::createAction(float t, float maxDistance, float minDistance,
                                                   float minAngle, float maxAngle) {
    // With 100 to 200 and a draw of 0.25 the distance is 125.
    double distance = minDistance + draw() * (maxDistance - minDistance);
    // A draw of 0.25 over 0 to 360 gives 90 degrees, so that burst moves by about (0, 125).
    double angle = (minAngle + draw() * (maxAngle - minAngle)) * std::numbers::pi / 180.0;
    engine::Vec2 by(static_cast<float>(std::cos(angle) * distance),
                    static_cast<float>(std::sin(angle) * distance));
    return engine::Spawn::create(engine::EaseOut::create(engine::MoveBy::create(t, by), kEaseRate),
                                 engine::FadeOut::create(t + kFadeLonger));
}

} // namespace lib::tool
