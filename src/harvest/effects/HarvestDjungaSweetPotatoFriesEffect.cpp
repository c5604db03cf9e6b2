/*
 * Shows two sound pictures for the djunga_sweetpotatofries food, the second following after the
 * fast delay.
 */
#include "harvest/effects/HarvestDjungaSweetPotatoFriesEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestDjungaSweetPotatoFriesEffect* HarvestDjungaSweetPotatoFriesEffect::create() {
    return engine::createAutoreleased<HarvestDjungaSweetPotatoFriesEffect>();
}

bool HarvestDjungaSweetPotatoFriesEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_SWEETPOTATOFRIES,
                   "effect_sound_djunga_sweetpotatofries.png", 2);
    return true;
}

void HarvestDjungaSweetPotatoFriesEffect::createEffect() {
    startFirstPicture({220, 100});
    startSecondPicture({-220, -20}, FAST_TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestDjungaSweetPotatoFriesEffect::createEffectAction() {
    // The other djunga effects use STANDARD_TIMING. This one has its own timing, paired with
    // FAST_TAIL_DELAY in createEffect, so check the overlap of the two pictures when changing
    // either.
    return createBounceAction(FAST_SLOW_SQUASH_TIMING);
}

} // namespace harvest
