/*
 * Shows the golden bread food effect, with its identity set in init and its placement and motion
 * left to the two overrides that follow.
 */
#include "harvest/effects/HarvestGoldenBreadEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenBreadEffect* HarvestGoldenBreadEffect::create() {
    return engine::createAutoreleased<HarvestGoldenBreadEffect>();
}

bool HarvestGoldenBreadEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // A second picture would need this count raised as well as another start call.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_BREAD,
                   "effect_sound_golden_bread.png", 1);
    return true;
}

void HarvestGoldenBreadEffect::createEffect() {
    startFirstPicture({150, 100});
}

engine::FiniteTimeAction* HarvestGoldenBreadEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
