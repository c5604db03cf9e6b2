/*
 * Turns a tag into one of the harvest's effects through a fixed table, in the same way as
 * HarvestCreator does for the catch actors. The creator only makes the effects; whether one shows
 * is decided by the effect itself, as when the back shine stays hidden for an "N" catch.
 */
#include "harvest/HarvestEffectCreator.h"

#include "data/HarvestTag.h"
#include "harvest/HarvestBackShine.h"
#include "harvest/HarvestBombShineFactory.h"
#include "harvest/HarvestShineEffectFactory.h"
#include "harvest/effects/BlackHamsterEffect.h"
#include "harvest/effects/CanbelHamsterEffect.h"
#include "harvest/effects/DjungaHamsterEffect.h"
#include "harvest/effects/GoldenHamsterEffect.h"
#include "harvest/effects/RoboroHamsterEffect.h"

namespace harvest {

HarvestEffectCreator* HarvestEffectCreator::create() {
    return engine::createAutoreleased<HarvestEffectCreator>();
}

bool HarvestEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    // Differs from the tags of the actor and label creators, so that the three can be told apart.
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT);
    return true;
}

Actor* HarvestEffectCreator::createActor(int tag) {
    using data::HarvestTag;
    // The back shine and the bomb factory set these same tags in their own init; a tag changed in
    // one place must be changed in the other.
    static constexpr MakerRow kTable[] = {
        {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN, &make<GoldenHamsterEffect>},
        {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA, &make<DjungaHamsterEffect>},
        {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO, &make<RoboroHamsterEffect>},
        {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL, &make<CanbelHamsterEffect>},
        {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK, &make<BlackHamsterEffect>},
        {HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY, &make<HarvestShineEffectFactory>},
        {HarvestTag::HARVEST_CLASS_EFFECT_SHINE_BACK, &make<HarvestBackShine>},
        {HarvestTag::HARVEST_CLASS_EFFECT_BOMB_FACTORY, &make<HarvestBombShineFactory>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
