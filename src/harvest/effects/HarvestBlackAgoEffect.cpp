/*
 * Shows one sound picture for the black_ago food: init registers tag and image, createEffect
 * starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestBlackAgoEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestBlackAgoEffect* HarvestBlackAgoEffect::create() {
    return engine::createAutoreleased<HarvestBlackAgoEffect>();
}

bool HarvestBlackAgoEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The 1 agrees with createEffect, which starts a first picture and no second.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_AGO,
                   "effect_sound_black_ago.png", 1);
    return true;
}

void HarvestBlackAgoEffect::createEffect() {
    startFirstPicture({220, 30});
}

engine::FiniteTimeAction* HarvestBlackAgoEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
