/*
 * Configures the burst factory for sparkles and gives each one its motion. init sets picture,
 * burst size and interval, but nothing spawns until startAction or startOnceAction is called.
 */
#include "base/BaseAbsorbEffectFactory.h"

#include "engine/ActionComposites.h"
#include "engine/Sprite.h"
#include "lib/tool/ActionAbsorb.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

bool BaseAbsorbEffectFactory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(tag_);
    addEnableState(state_);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    setCreateImageName("effect_star_absorb.png");
    setOnceCreateNum(ONCE_CREATE_NUM);
    setOnceSpaceTimer(ONCE_SPACE);
    return true;
}

void BaseAbsorbEffectFactory::createAction(engine::Sprite* sprite,
                                           engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    // lrand48 gives 31 random bits.
    const double r = static_cast<double>(lrand48()) / 2147483648.0;
    // The divisor is 2 to the 31st, so r lies in 0 up to but not including 1. An r of 0.25 gives a
    // quarter turn and a start at about (0, 100).
    const double angle = r * 2 * std::numbers::pi;
    sprite->setPosition(static_cast<float>(START_DISTANCE * std::cos(angle)),
                        static_cast<float>(START_DISTANCE * std::sin(angle)));
    sprite->setScale(START_SCALE);
    // The target (0, 0) is the factory's own origin, which init put at the screen centre. The
    // callback comes last because it removes the sprite.
    sprite->runAction(engine::Sequence::create(
        lib::tool::ActionAbsorb::createAction(ABSORB_SECONDS, engine::Vec2(0, 0)), callback));
}
