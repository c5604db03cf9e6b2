/*
 * Shows the golden watermelon food effect as a staggered pair of pictures, the one golden food
 * here that starts more than one.
 */
#include "harvest/effects/HarvestGoldenWatermelonEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenWatermelonEffect* HarvestGoldenWatermelonEffect::create() {
    return engine::createAutoreleased<HarvestGoldenWatermelonEffect>();
}

bool HarvestGoldenWatermelonEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_WATERMELON,
                   "effect_sound_golden_watermelon.png", 2);
    return true;
}

void HarvestGoldenWatermelonEffect::createEffect() {
    startFirstPicture({220, 100});
    // Both signs are flipped against the first picture, so the pair sits on opposite sides;
    // TAIL_DELAY makes this one follow.
    startSecondPicture({-150, -70}, TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestGoldenWatermelonEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
