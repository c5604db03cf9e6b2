/*
 * Shows the roboro candy food effect as a pair of pictures that share one image and one kind of
 * bounce.
 */
#include "harvest/effects/HarvestRoboroCandyEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroCandyEffect* HarvestRoboroCandyEffect::create() {
    return engine::createAutoreleased<HarvestRoboroCandyEffect>();
}

bool HarvestRoboroCandyEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CANDY,
                   "effect_sound_roboro_candy.png", 2);
    return true;
}

void HarvestRoboroCandyEffect::createEffect() {
    startFirstPicture({220, 100});
    // TAIL_DELAY is the 0.8 s lag, half of the 1.6 s bounce, so the two pictures overlap in time.
    startSecondPicture({-220, -50}, TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestRoboroCandyEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
