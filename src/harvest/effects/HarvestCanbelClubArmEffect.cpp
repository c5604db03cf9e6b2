/*
 * Shows one sound picture for the canbel_clubarm food: init registers tag and image, createEffect
 * starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestCanbelClubArmEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestCanbelClubArmEffect* HarvestCanbelClubArmEffect::create() {
    return engine::createAutoreleased<HarvestCanbelClubArmEffect>();
}

bool HarvestCanbelClubArmEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The 1 agrees with createEffect, which starts a first picture and no second.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CLUBARM,
                   "effect_sound_canbel_clubarm.png", 1);
    return true;
}

void HarvestCanbelClubArmEffect::createEffect() {
    startFirstPicture({220, 100});
}

engine::FiniteTimeAction* HarvestCanbelClubArmEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
