/*
 * Shows one sound picture for the djunga_donuts food: init registers tag and image, createEffect
 * starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestDjungaDonutsEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestDjungaDonutsEffect* HarvestDjungaDonutsEffect::create() {
    return engine::createAutoreleased<HarvestDjungaDonutsEffect>();
}

bool HarvestDjungaDonutsEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The 1 agrees with createEffect, which starts a first picture and no second.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_DONUTS,
                   "effect_sound_djunga_donuts.png", 1);
    return true;
}

void HarvestDjungaDonutsEffect::createEffect() {
    startFirstPicture({220, 100});
}

engine::FiniteTimeAction* HarvestDjungaDonutsEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
