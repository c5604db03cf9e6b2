/*
 * Shows the golden icecream food effect by giving the inherited picture handling a tag, an image,
 * one place and a bounce.
 */
#include "harvest/effects/HarvestGoldenIcecreamEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestGoldenIcecreamEffect* HarvestGoldenIcecreamEffect::create() {
    return engine::createAutoreleased<HarvestGoldenIcecreamEffect>();
}

bool HarvestGoldenIcecreamEffect::init() {
    // The base is set up first; if that fails, the tag and image are never set.
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_ICECREAM,
                   "effect_sound_golden_icecream.png", 1);
    return true;
}

void HarvestGoldenIcecreamEffect::createEffect() {
    startFirstPicture({150, 50});
}

engine::FiniteTimeAction* HarvestGoldenIcecreamEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
