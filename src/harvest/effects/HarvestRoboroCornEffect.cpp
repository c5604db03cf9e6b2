/*
 * Shows the roboro corn food effect, which differs from roboro cherry in its tag and image but not
 * in place or timing.
 */
#include "harvest/effects/HarvestRoboroCornEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroCornEffect* HarvestRoboroCornEffect::create() {
    return engine::createAutoreleased<HarvestRoboroCornEffect>();
}

bool HarvestRoboroCornEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The picture count agrees with the one start call in createEffect.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CORN,
                   "effect_sound_roboro_corn.png", 1);
    return true;
}

void HarvestRoboroCornEffect::createEffect() {
    startFirstPicture({220, 100});
}

engine::FiniteTimeAction* HarvestRoboroCornEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
