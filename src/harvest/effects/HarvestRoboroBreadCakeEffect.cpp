/*
 * Shows the roboro breadcake food effect: init binds tag and image, and the overrides give the
 * single picture its place and bounce.
 */
#include "harvest/effects/HarvestRoboroBreadCakeEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroBreadCakeEffect* HarvestRoboroBreadCakeEffect::create() {
    return engine::createAutoreleased<HarvestRoboroBreadCakeEffect>();
}

bool HarvestRoboroBreadCakeEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // HarvestRoboroEffectCreator lists this same tag for this class, so the two must change
    // together.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_BREADCAKE,
                   "effect_sound_roboro_breadcake.png", 1);
    return true;
}

void HarvestRoboroBreadCakeEffect::createEffect() {
    startFirstPicture({-220, 0});
}

engine::FiniteTimeAction* HarvestRoboroBreadCakeEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
