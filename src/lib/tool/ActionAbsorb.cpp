/*
 * Chains an instant fade-in with a group of three actions that start together.
 */
#include "lib/tool/ActionAbsorb.h"

#include "engine/ActionComposites.h"
#include "engine/ActionEase.h"
#include "engine/ActionIntervals.h"

namespace lib::tool {

namespace {

constexpr float kEaseRate = 2;
constexpr float kFadeLonger = 0.1f;
constexpr float kEndScale = 0.1f;

} // namespace

engine::FiniteTimeAction* ActionAbsorb::createAction(float t, engine::Vec2 target) {
    // The fade-in comes first, so a node left transparent is visible while it moves. With t = 0.5
    // it arrives at 0.5 s and finishes fading at 0.6 s.
    return engine::Sequence::create(
        engine::FadeIn::create(0),
        engine::Spawn::create(engine::EaseOut::create(engine::MoveTo::create(t, target), kEaseRate),
                              engine::FadeOut::create(t + kFadeLonger),
                              engine::ScaleTo::create(t, kEndScale)));
}

} // namespace lib::tool
