/*
 * Shows two sound pictures for the black_gyutan food, the second started with a delay, both using
 * the standard bounce timing.
 */
#include "harvest/effects/HarvestBlackGyutanEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestBlackGyutanEffect* HarvestBlackGyutanEffect::create() {
    return engine::createAutoreleased<HarvestBlackGyutanEffect>();
}

bool HarvestBlackGyutanEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The 2 agrees with createEffect, which starts a first and a second picture; change them
    // together.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_GYUTAN,
                   "effect_sound_black_gyutan.png", 2);
    return true;
}

void HarvestBlackGyutanEffect::createEffect() {
    startFirstPicture({220, 100});
    startSecondPicture({-220, -60}, TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestBlackGyutanEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
