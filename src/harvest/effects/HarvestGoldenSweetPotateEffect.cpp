/*
 * Shows the golden sweetpotate food effect from one image, using the inherited helpers for setup,
 * start and motion.
 */
#include "harvest/effects/HarvestGoldenSweetPotateEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenSweetPotateEffect* HarvestGoldenSweetPotateEffect::create() {
    return engine::createAutoreleased<HarvestGoldenSweetPotateEffect>();
}

bool HarvestGoldenSweetPotateEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The spelling "sweetpotate" is shared by the tag, the image name and the class, so a rename
    // has to cover them all.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_SWEETPOTATE,
                   "effect_sound_golden_sweetpotate.png", 1);
    return true;
}

void HarvestGoldenSweetPotateEffect::createEffect() {
    startFirstPicture({220, 100});
}

engine::FiniteTimeAction* HarvestGoldenSweetPotateEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
