/*
 * Shows one sound picture for the black_doteyaki food: init registers tag and image, createEffect
 * starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestBlackDoteyakiEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestBlackDoteyakiEffect* HarvestBlackDoteyakiEffect::create() {
    return engine::createAutoreleased<HarvestBlackDoteyakiEffect>();
}

bool HarvestBlackDoteyakiEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_DOTEYAKI,
                   "effect_sound_black_doteyaki.png", 1);
    return true;
}

void HarvestBlackDoteyakiEffect::createEffect() {
    // Uses the same x of 220 as the other black foods' first pictures, but with y at 0.
    startFirstPicture({220, 0});
}

engine::FiniteTimeAction* HarvestBlackDoteyakiEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
