/*
 * Shows the roboro frenchbread food effect: setup binds its tag and image, then the overrides
 * provide one starting place and the bounce.
 */
#include "harvest/effects/HarvestRoboroFrenchBreadEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroFrenchBreadEffect* HarvestRoboroFrenchBreadEffect::create() {
    return engine::createAutoreleased<HarvestRoboroFrenchBreadEffect>();
}

bool HarvestRoboroFrenchBreadEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_FRENCHBREAD,
                   "effect_sound_roboro_frenchbread.png", 1);
    return true;
}

void HarvestRoboroFrenchBreadEffect::createEffect() {
    // An x of 150 sits closer in than the 220 used by most roboro foods.
    startFirstPicture({150, 100});
}

engine::FiniteTimeAction* HarvestRoboroFrenchBreadEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
