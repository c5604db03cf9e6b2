/*
 * Shows the roboro natto food effect, built like the other single-picture roboro foods from a tag,
 * an image, a place and a timing.
 */
#include "harvest/effects/HarvestRoboroNattoEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroNattoEffect* HarvestRoboroNattoEffect::create() {
    return engine::createAutoreleased<HarvestRoboroNattoEffect>();
}

bool HarvestRoboroNattoEffect::init() {
    // Returning early leaves the tag and image unset.
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_NATTO,
                   "effect_sound_roboro_natto.png", 1);
    return true;
}

void HarvestRoboroNattoEffect::createEffect() {
    startFirstPicture({-220, 0});
}

engine::FiniteTimeAction* HarvestRoboroNattoEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
