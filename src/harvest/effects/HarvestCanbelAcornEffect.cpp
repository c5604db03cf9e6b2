/*
 * Shows two sound pictures for the canbel_acorn food in quick succession, using the fast bounce
 * timing.
 */
#include "harvest/effects/HarvestCanbelAcornEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestCanbelAcornEffect* HarvestCanbelAcornEffect::create() {
    return engine::createAutoreleased<HarvestCanbelAcornEffect>();
}

bool HarvestCanbelAcornEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_ACORN,
                   "effect_sound_canbel_acorn.png", 2);
    return true;
}

void HarvestCanbelAcornEffect::createEffect() {
    startFirstPicture({220, 100});
    // The shorter delay goes with FAST_TIMING: at 0.4 s the first picture is about halfway through
    // its 0.835 s bounce.
    startSecondPicture({-220, 0}, FAST_TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestCanbelAcornEffect::createEffectAction() {
    return createBounceAction(FAST_TIMING);
}

} // namespace harvest
