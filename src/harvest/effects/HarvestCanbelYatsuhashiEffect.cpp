/*
 * Shows one sound picture for the canbel_yatsuhashi food: init registers tag and image,
 * createEffect starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestCanbelYatsuhashiEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestCanbelYatsuhashiEffect* HarvestCanbelYatsuhashiEffect::create() {
    return engine::createAutoreleased<HarvestCanbelYatsuhashiEffect>();
}

bool HarvestCanbelYatsuhashiEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The 1 agrees with createEffect; a second picture there would need a 2 here.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_YATSUHASHI,
                   "effect_sound_canbel_yatsuhashi.png", 1);
    return true;
}

void HarvestCanbelYatsuhashiEffect::createEffect() {
    startFirstPicture({220, 40});
}

engine::FiniteTimeAction* HarvestCanbelYatsuhashiEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
