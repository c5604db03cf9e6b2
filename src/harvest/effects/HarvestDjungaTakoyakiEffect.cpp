/*
 * Shows the djunga takoyaki food effect as two staggered pictures: init binds tag and image,
 * createEffect places the pictures, and createEffectAction supplies their motion.
 */
#include "harvest/effects/HarvestDjungaTakoyakiEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestDjungaTakoyakiEffect* HarvestDjungaTakoyakiEffect::create() {
    return engine::createAutoreleased<HarvestDjungaTakoyakiEffect>();
}

bool HarvestDjungaTakoyakiEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The count of 2 matches the two starts in createEffect, so change both together.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_TAKOYAKI,
                   "effect_sound_djunga_takoyaki.png", 2);
    return true;
}

void HarvestDjungaTakoyakiEffect::createEffect() {
    startFirstPicture({220, 100});
    startSecondPicture({-150, -80}, TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestDjungaTakoyakiEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
