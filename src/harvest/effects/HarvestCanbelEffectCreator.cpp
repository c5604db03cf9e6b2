/*
 * Turns an effect tag of the canbel kind into a new effect object by way of a table of tags and
 * maker functions. init gives the creator the tag that CanbelHamsterEffect stores as its create
 * tag.
 */
#include "harvest/effects/HarvestCanbelEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestCanbelAcornEffect.h"
#include "harvest/effects/HarvestCanbelChurroEffect.h"
#include "harvest/effects/HarvestCanbelClubArmEffect.h"
#include "harvest/effects/HarvestCanbelIkagesoEffect.h"
#include "harvest/effects/HarvestCanbelStrawberryEffect.h"
#include "harvest/effects/HarvestCanbelYatsuhashiEffect.h"

namespace harvest {

HarvestCanbelEffectCreator* HarvestCanbelEffectCreator::create() {
    return engine::createAutoreleased<HarvestCanbelEffectCreator>();
}

bool HarvestCanbelEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_CANBEL);
    return true;
}

Actor* HarvestCanbelEffectCreator::createActor(int tag) {
    using data::HarvestEffectTag;
    // Holds the same six tags as kEffectTags in CanbelHamsterEffect.cpp, so a food added there
    // needs a row here too. Each row carries its own tag beside its maker, so a pair stays
    // together when rows move.
    static constexpr MakerRow kTable[] = {
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CHURRO, &make<HarvestCanbelChurroEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_YATSUHASHI,
         &make<HarvestCanbelYatsuhashiEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_IKAGESO, &make<HarvestCanbelIkagesoEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_CLUBARM, &make<HarvestCanbelClubArmEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_ACORN, &make<HarvestCanbelAcornEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_CANBEL_STRAWBERRY,
         &make<HarvestCanbelStrawberryEffect>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
