/*
 * Shows the roboro hakataramen food effect: its own data is a tag, an image and a place, while
 * setup and motion come from inherited helpers.
 */
#include "harvest/effects/HarvestRoboroHakataRamenEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroHakataRamenEffect* HarvestRoboroHakataRamenEffect::create() {
    return engine::createAutoreleased<HarvestRoboroHakataRamenEffect>();
}

bool HarvestRoboroHakataRamenEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_HAKATARAMEN,
                   "effect_sound_roboro_hakataramen.png", 1);
    return true;
}

void HarvestRoboroHakataRamenEffect::createEffect() {
    // Only x is shifted here; several roboro foods share this same place.
    startFirstPicture({-220, 0});
}

engine::FiniteTimeAction* HarvestRoboroHakataRamenEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
