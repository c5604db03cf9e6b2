/*
 * Builds the action that throws one sparkle out below a star and reports when it is over.
 */
#include "starstory/StarStoryFanSpark.h"

#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"
#include "starstory/StarStoryRandom.h"

#include <cmath>
#include <numbers>

namespace starstory {

namespace {

constexpr float kFanFromDegrees = 195.0f;
constexpr float kFanWidthDegrees = 150.0f;

} // namespace

engine::FiniteTimeAction* createFanSparkAction(float distance, float seconds,
                                               engine::FiniteTimeAction* callback) {
    // A draw of 0.5 gives 0.5 x 150 + 195 = 270 degrees, straight down; with a distance of 100 the
    // move is then about (0, -100).
    const float degrees = randomUnit() * kFanWidthDegrees + kFanFromDegrees;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vec2 by(std::cos(radians) * distance, std::sin(radians) * distance);
    // Move and fade run together for the same time; the callback waits for both.
    return engine::Sequence::create({engine::Spawn::create(engine::MoveBy::create(seconds, by),
                                                           engine::FadeOut::create(seconds)),
                                     callback});
}

} // namespace starstory
