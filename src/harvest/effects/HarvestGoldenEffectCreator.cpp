/*
 * Turns an effect tag into a newly made golden food effect. Setup gives the creator its own tag,
 * which is separate from the effect tags it later receives. A request then goes through
 * createActor, which hands a fixed table of tag and maker pairs to the base class lookup.
 */
#include "harvest/effects/HarvestGoldenEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestGoldenAppleEffect.h"
#include "harvest/effects/HarvestGoldenBreadEffect.h"
#include "harvest/effects/HarvestGoldenIcecreamEffect.h"
#include "harvest/effects/HarvestGoldenKaraageBentoEffect.h"
#include "harvest/effects/HarvestGoldenRadishEffect.h"
#include "harvest/effects/HarvestGoldenSteamedBunEffect.h"
#include "harvest/effects/HarvestGoldenSweetPotateEffect.h"
#include "harvest/effects/HarvestGoldenWatermelonEffect.h"

namespace harvest {

HarvestGoldenEffectCreator* HarvestGoldenEffectCreator::create() {
    return engine::createAutoreleased<HarvestGoldenEffectCreator>();
}

bool HarvestGoldenEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    // Set only after the base init succeeds; on failure the method returns false with this tag
    // never assigned.
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_GOLDEN);
    return true;
}

Actor* HarvestGoldenEffectCreator::createActor(int tag) {
    using data::HarvestEffectTag;
    // Each row pairs a tag with the class that passes the same tag to initFoodEffect in its own
    // init, so a new golden food needs a row here too.
    static constexpr MakerRow kTable[] = {
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_SWEETPOTATE,
         &make<HarvestGoldenSweetPotateEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_RADISH, &make<HarvestGoldenRadishEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_WATERMELON,
         &make<HarvestGoldenWatermelonEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_BREAD, &make<HarvestGoldenBreadEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_APPLE, &make<HarvestGoldenAppleEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_KARAAGEBENTO,
         &make<HarvestGoldenKaraageBentoEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_ICECREAM,
         &make<HarvestGoldenIcecreamEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_GOLDEN_STEAMEDBUN,
         &make<HarvestGoldenSteamedBunEffect>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
