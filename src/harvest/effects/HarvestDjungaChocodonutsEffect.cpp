/*
 * Shows one sound picture for the djunga_chocodonuts food: init registers tag and image,
 * createEffect starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestDjungaChocodonutsEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestDjungaChocodonutsEffect* HarvestDjungaChocodonutsEffect::create() {
    return engine::createAutoreleased<HarvestDjungaChocodonutsEffect>();
}

bool HarvestDjungaChocodonutsEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_CHOCODONUTS,
                   "effect_sound_djunga_chocodonuts.png", 1);
    return true;
}

void HarvestDjungaChocodonutsEffect::createEffect() {
    // Same coordinates and timing as the djunga_donuts effect, so the two differ only in tag and
    // image.
    startFirstPicture({220, 100});
}

engine::FiniteTimeAction* HarvestDjungaChocodonutsEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
