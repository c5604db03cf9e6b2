/*
 * Shows the golden steamedbun food effect: init fixes what is drawn, while the two later overrides
 * fix where it starts and how it moves.
 */
#include "harvest/effects/HarvestGoldenSteamedBunEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenSteamedBunEffect* HarvestGoldenSteamedBunEffect::create() {
    return engine::createAutoreleased<HarvestGoldenSteamedBunEffect>();
}

bool HarvestGoldenSteamedBunEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_STEAMEDBUN,
                   "effect_sound_golden_steamedbun.png", 1);
    return true;
}

void HarvestGoldenSteamedBunEffect::createEffect() {
    // The zero y means this picture has no vertical shift, unlike the other golden foods.
    startFirstPicture({220, 0});
}

engine::FiniteTimeAction* HarvestGoldenSteamedBunEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
