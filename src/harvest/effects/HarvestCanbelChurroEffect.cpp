/*
 * Shows one sound picture for the canbel_churro food: init registers tag and image, createEffect
 * starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestCanbelChurroEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestCanbelChurroEffect* HarvestCanbelChurroEffect::create() {
    return engine::createAutoreleased<HarvestCanbelChurroEffect>();
}

bool HarvestCanbelChurroEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CHURRO,
                   "effect_sound_canbel_churro.png", 1);
    return true;
}

void HarvestCanbelChurroEffect::createEffect() {
    // The x is 150 here, where the other canbel foods use 220 or -220.
    startFirstPicture({150, 100});
}

engine::FiniteTimeAction* HarvestCanbelChurroEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
