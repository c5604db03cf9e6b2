/*
 * Shows the roboro cherry food effect, supplying the tag, image, place and timing that the
 * inherited picture handling works from.
 */
#include "harvest/effects/HarvestRoboroCherryEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroCherryEffect* HarvestRoboroCherryEffect::create() {
    return engine::createAutoreleased<HarvestRoboroCherryEffect>();
}

bool HarvestRoboroCherryEffect::init() {
    // A failed base init ends setup here, before the tag and image are set.
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CHERRY,
                   "effect_sound_roboro_cherry.png", 1);
    return true;
}

void HarvestRoboroCherryEffect::createEffect() {
    startFirstPicture({220, 100});
}

engine::FiniteTimeAction* HarvestRoboroCherryEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
