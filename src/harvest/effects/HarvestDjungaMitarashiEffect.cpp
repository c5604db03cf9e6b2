/*
 * Shows two sound pictures for the djunga_mitarashi food, the second started with a delay, both
 * using the standard bounce timing.
 */
#include "harvest/effects/HarvestDjungaMitarashiEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestDjungaMitarashiEffect* HarvestDjungaMitarashiEffect::create() {
    return engine::createAutoreleased<HarvestDjungaMitarashiEffect>();
}

bool HarvestDjungaMitarashiEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_MITARASHI,
                   "effect_sound_djunga_mitarashi.png", 2);
    return true;
}

void HarvestDjungaMitarashiEffect::createEffect() {
    startFirstPicture({220, 100});
    // The x mirrors the first picture's 220. The 0.8 s delay is half of the 1.6 s bounce, so the
    // two overlap.
    startSecondPicture({-220, -50}, TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestDjungaMitarashiEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
