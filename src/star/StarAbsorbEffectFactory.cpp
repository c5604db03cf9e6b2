#include "star/StarAbsorbEffectFactory.h"

#include "data/StarTag.h"
#include "data/State.h"
#include "engine/ActionComposites.h"
#include "engine/Sprite.h"
#include "lib/tool/ActionAbsorb.h"
#include "star/StarRandom.h"

#include <cmath>
#include <numbers>

namespace star {

StarAbsorbEffectFactory* StarAbsorbEffectFactory::create() {
    return engine::createAutoreleased<StarAbsorbEffectFactory>();
}

bool StarAbsorbEffectFactory::init() {
    if (!BaseActionFactory::init()) {
        return false;
    }
    initTag(data::StarTag::STAR_CLASS_EFFECT_ABSORB_FACTORY);
    addEnableState(data::State::FLOW_STAR_START);
    setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    setCreateImageName("effect_star_absorb.png");
    setOnceCreateNum(ABSORB_BURST);
    setOnceSpaceTimer(ABSORB_INTERVAL);
    return true;
}

void StarAbsorbEffectFactory::createAction(engine::Sprite* sprite,
                                           engine::FiniteTimeAction* callback) {
    if (sprite == nullptr) {
        return;
    }
    const double angle = drawStarRandom() * 2.0 * std::numbers::pi;
    sprite->setPosition(static_cast<float>(ABSORB_DISTANCE * std::cos(angle)),
                        static_cast<float>(ABSORB_DISTANCE * std::sin(angle)));
    sprite->setScale(ABSORB_SCALE);
    sprite->runAction(engine::Sequence::create(
        {lib::tool::ActionAbsorb::createAction(ABSORB_SEC, engine::Vec2(0, 0)), callback}));
}

} // namespace star
