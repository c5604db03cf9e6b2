/*
 * Shows the roboro gyudon food effect as two pictures, the later one placed across from the first.
 */
#include "harvest/effects/HarvestRoboroGyudonEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestRoboroGyudonEffect* HarvestRoboroGyudonEffect::create() {
    return engine::createAutoreleased<HarvestRoboroGyudonEffect>();
}

bool HarvestRoboroGyudonEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    // The count of 2 covers both the first and the delayed picture; dropping either start call
    // means lowering it to 1.
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_GYUDON,
                   "effect_sound_roboro_gyudon.png", 2);
    return true;
}

void HarvestRoboroGyudonEffect::createEffect() {
    startFirstPicture({220, 100});
    startSecondPicture({-220, -70}, TAIL_DELAY);
}

engine::FiniteTimeAction* HarvestRoboroGyudonEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
