/*
 * Shows one sound picture for the djunga_okonomi food: init registers tag and image, createEffect
 * starts the picture and createEffectAction supplies its bounce.
 */
#include "harvest/effects/HarvestDjungaOkonomiEffect.h"

#include "data/HarvestEffectTag.h"

namespace harvest {

HarvestDjungaOkonomiEffect* HarvestDjungaOkonomiEffect::create() {
    return engine::createAutoreleased<HarvestDjungaOkonomiEffect>();
}

bool HarvestDjungaOkonomiEffect::init() {
    if (!BaseMoveEffect::init()) {
        return false;
    }
    initFoodEffect(data::HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_OKONOMI,
                   "effect_sound_djunga_okonomi.png", 1);
    return true;
}

void HarvestDjungaOkonomiEffect::createEffect() {
    // The x is 150 here, where the other djunga foods start at 220.
    startFirstPicture({150, 100});
}

engine::FiniteTimeAction* HarvestDjungaOkonomiEffect::createEffectAction() {
    return createBounceAction(STANDARD_TIMING);
}

} // namespace harvest
