/*
 * Shows one sound picture for the canbel_strawberry food: init registers tag and image,
 * createEffect starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestCanbelStrawberryEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestCanbelStrawberryEffect* HarvestCanbelStrawberryEffect::create() {
    return engine::createAutoreleased<HarvestCanbelStrawberryEffect>();
}

bool HarvestCanbelStrawberryEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_STRAWBERRY,
                   "effect_sound_canbel_strawberry.png", 1);
    return true;
}

void HarvestCanbelStrawberryEffect::createEffect() {
    // The x is negative here, while the other canbel foods give their first picture a positive x.
    startFirstPicture({-220, 100});
}

engine::FiniteTimeAction* HarvestCanbelStrawberryEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
