/*
 * Shows two sound pictures for the djunga_pizza food, the second started with a delay, both using
 * the standard bounce timing.
 */
#include "harvest/effects/HarvestDjungaPizzaEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestDjungaPizzaEffect* HarvestDjungaPizzaEffect::create() {
    return engine::createAutoreleased<HarvestDjungaPizzaEffect>();
}

bool HarvestDjungaPizzaEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The 2 agrees with createEffect, which starts a first and a second picture; change them
    // together.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_PIZZA,
                   "effect_sound_djunga_pizza.png", 2);
    return true;
}

void HarvestDjungaPizzaEffect::createEffect() {
    startFirstPicture({220, 100});
    startSecondPicture({-220, -50}, TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestDjungaPizzaEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
