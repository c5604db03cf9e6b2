/*
 * Shows the golden apple food effect: init binds the effect tag to its image, createEffect places
 * the picture, and createEffectAction supplies the motion.
 */
#include "harvest/effects/HarvestGoldenAppleEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenAppleEffect* HarvestGoldenAppleEffect::create() {
    return engine::createAutoreleased<HarvestGoldenAppleEffect>();
}

bool HarvestGoldenAppleEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The count of 1 matches the single start in createEffect.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_APPLE,
                   "effect_sound_golden_apple.png", 1);
    return true;
}

void HarvestGoldenAppleEffect::createEffect() {
    startFirstPicture({-220, 50});
}

engine::FiniteTimeAction* HarvestGoldenAppleEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
