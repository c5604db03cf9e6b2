/*
 * Shows the golden karaagebento food effect: the class holds only its tag, image, placement and
 * choice of timing, and leaves the work to inherited helpers.
 */
#include "harvest/effects/HarvestGoldenKaraageBentoEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenKaraageBentoEffect* HarvestGoldenKaraageBentoEffect::create() {
    return engine::createAutoreleased<HarvestGoldenKaraageBentoEffect>();
}

bool HarvestGoldenKaraageBentoEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_KARAAGEBENTO,
                   "effect_sound_golden_karaagebento.png", 1);
    return true;
}

void HarvestGoldenKaraageBentoEffect::createEffect() {
    // The negative x puts this picture on the opposite side from foods using 220.
    startFirstPicture({-220, 100});
}

engine::FiniteTimeAction* HarvestGoldenKaraageBentoEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
