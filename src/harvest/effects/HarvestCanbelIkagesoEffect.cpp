/*
 * Shows one sound picture for the canbel_ikageso food: init registers tag and image, createEffect
 * starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestCanbelIkagesoEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestCanbelIkagesoEffect* HarvestCanbelIkagesoEffect::create() {
    return engine::createAutoreleased<HarvestCanbelIkagesoEffect>();
}

bool HarvestCanbelIkagesoEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The 1 agrees with createEffect, which starts a first picture and no second.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_IKAGESO,
                   "effect_sound_canbel_ikageso.png", 1);
    return true;
}

void HarvestCanbelIkagesoEffect::createEffect() {
    startFirstPicture({220, 80});
}

engine::FiniteTimeAction* HarvestCanbelIkagesoEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
