/*
 * Shows the roboro kintarocandy food effect through one picture, with identity set at init and
 * place and motion given by separate overrides.
 */
#include "harvest/effects/HarvestRoboroKintaroCandyEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroKintaroCandyEffect* HarvestRoboroKintaroCandyEffect::create() {
    return engine::createAutoreleased<HarvestRoboroKintaroCandyEffect>();
}

bool HarvestRoboroKintaroCandyEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // This tag belongs to the save key "roboro_kintarocandy" in RoboroHamsterEffect.cpp, at index
    // 4 of both lists.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_KINTAROCANDY,
                   "effect_sound_roboro_kintarocandy.png", 1);
    return true;
}

void HarvestRoboroKintaroCandyEffect::createEffect() {
    startFirstPicture({150, 0});
}

engine::FiniteTimeAction* HarvestRoboroKintaroCandyEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
