/*
 * Builds the bounce that GrowHamster plays on a tap, one action per kind from 0 to 4. Each returns
 * the sprite to its starting place or to scale s, so repeated taps do not make it drift or grow.
 */
#include "grow/GrowHamsterMove.h"

#include "engine/ActionComposites.h"
#include "engine/ActionIntervals.h"

namespace grow {

GrowHamsterMove* GrowHamsterMove::create() {
    return engine::createAutoreleased<GrowHamsterMove>();
}

// s is the resting scale of both axes: the scaling kinds end with width and height at s.
engine::FiniteTimeAction* GrowHamsterMove::createMove(int kind, float s) {
    using engine::ScaleTo;
    switch (kind) {
    // The steps cancel out: -5 + 10 - 5 = 0, in half a second.
    case 1:
        return engine::Sequence::create(engine::MoveBy::create(0.125f, engine::Vec2(-5, 0)),
                                        engine::MoveBy::create(0.25f, engine::Vec2(10, 0)),
                                        engine::MoveBy::create(0.125f, engine::Vec2(-5, 0)));
    case 2:
        return engine::Sequence::create(
            ScaleTo::create(0.3f, s, 0.8f * s), ScaleTo::create(0.1f, s, 1.25f * s),
            ScaleTo::create(0.05f, s, 0.95f * s), ScaleTo::create(0.01f, s, s));
    case 3:
        return engine::Sequence::create(ScaleTo::create(0.3f, 1.2f * s, s),
                                        ScaleTo::create(0.3f, s));
    case 4:
        return engine::Sequence::create(
            ScaleTo::create(0.8f, 0.8f * s), ScaleTo::create(0.1f, 1.2f * s),
            ScaleTo::create(0.05f, 0.95f * s), ScaleTo::create(0.01f, s));
    // Kind 0 lands here too: two hops of height 10 in 0.5 s, with no net movement.
    default:
        return engine::JumpBy::create(0.5f, engine::Vec2(0, 0), 10, 2);
    }
}

} // namespace grow
