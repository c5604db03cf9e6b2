/*
 * Wraps a timed move in an ease-in of rate 2, so it starts slowly.
 */
#include "lib/tool/ActionFall.h"

#include "engine/ActionEase.h"
#include "engine/ActionIntervals.h"

namespace lib::tool {

engine::FiniteTimeAction* ActionFall::createRainAction(engine::Vec2 target, float t) {
    return engine::EaseIn::create(engine::MoveTo::create(t, target), 2);
}

} // namespace lib::tool
