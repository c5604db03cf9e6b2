/*
 * Shows the roboro sanukiudon food effect, sharing its place and timing with hakataramen, natto
 * and breadcake.
 */
#include "harvest/effects/HarvestRoboroSanukiUdonEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroSanukiUdonEffect* HarvestRoboroSanukiUdonEffect::create() {
    return engine::createAutoreleased<HarvestRoboroSanukiUdonEffect>();
}

bool HarvestRoboroSanukiUdonEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The tag is what the creator's table matches, while the file name picks the image; changing
    // one does not change the other.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_SANUKIUDON,
                   "effect_sound_roboro_sanukiudon.png", 1);
    return true;
}

void HarvestRoboroSanukiUdonEffect::createEffect() {
    startFirstPicture({-220, 0});
}

engine::FiniteTimeAction* HarvestRoboroSanukiUdonEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
