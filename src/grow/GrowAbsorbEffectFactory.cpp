#include "grow/GrowAbsorbEffectFactory.h"

#include "data/GrowTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/Sprite.h"
#include "lib/tool/ActionAbsorb.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace grow {

GrowAbsorbEffectFactory* GrowAbsorbEffectFactory::create() {
    return engine::createAutoreleased<GrowAbsorbEffectFactory>();
}

bool GrowAbsorbEffectFactory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::GrowTag::GROW_CLASS_EFFECT_ABSORB_FACTORY);
    addEnableState(data::State::FLOW_GROW_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    setCreateImageName("effect_star_absorb.png");
    setOnceCreateNum(ONCE_CREATE_NUM);
    setOnceSpaceTimer(ONCE_SPACE);
    return true;
}

void GrowAbsorbEffectFactory::createAction(engine::Sprite* sprite,
                                           engine::FiniteTimeAction* callback) {
    const double r = static_cast<double>(lrand48()) / 2147483648.0;
    const double angle = r * 2 * std::numbers::pi;
    sprite->setPosition(static_cast<float>(START_DISTANCE * std::cos(angle)),
                        static_cast<float>(START_DISTANCE * std::sin(angle)));
    sprite->setScale(START_SCALE);
    sprite->runAction(engine::Sequence::create(
        lib::tool::ActionAbsorb::createAction(ABSORB_SECONDS, engine::Vec2(0, 0)), callback));
}

} // namespace grow
