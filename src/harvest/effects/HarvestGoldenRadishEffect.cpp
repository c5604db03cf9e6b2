/*
 * Shows the golden radish food effect, whose placement and timing equal those of golden bread,
 * leaving tag and image as the difference.
 */
#include "harvest/effects/HarvestGoldenRadishEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenRadishEffect* HarvestGoldenRadishEffect::create() {
    return engine::createAutoreleased<HarvestGoldenRadishEffect>();
}

bool HarvestGoldenRadishEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // This tag must stay the one paired with this class in HarvestGoldenEffectCreator.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_RADISH,
                   "effect_sound_golden_radish.png", 1);
    return true;
}

void HarvestGoldenRadishEffect::createEffect() {
    startFirstPicture({150, 100});
}

engine::FiniteTimeAction* HarvestGoldenRadishEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
