/*
 * Turns an effect tag of the djunga kind into a new effect object by way of a table of tags and
 * maker functions. init gives the creator the tag that DjungaHamsterEffect stores as its create
 * tag.
 */
#include "harvest/effects/HarvestDjungaEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestDjungaChocodonutsEffect.h"
#include "harvest/effects/HarvestDjungaDonutsEffect.h"
#include "harvest/effects/HarvestDjungaMitarashiEffect.h"
#include "harvest/effects/HarvestDjungaOkonomiEffect.h"
#include "harvest/effects/HarvestDjungaPizzaEffect.h"
#include "harvest/effects/HarvestDjungaSweetPotatoFriesEffect.h"
#include "harvest/effects/HarvestDjungaTakoyakiEffect.h"

namespace harvest {

HarvestDjungaEffectCreator* HarvestDjungaEffectCreator::create() {
    return engine::createAutoreleased<HarvestDjungaEffectCreator>();
}

bool HarvestDjungaEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    // Has to stay equal to the tag DjungaHamsterEffect passes to setCreateTag.
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_DJUNGA);
    return true;
}

Actor* HarvestDjungaEffectCreator::createActor(int tag) {
    using data::HarvestEffectTag;
    // Holds the same seven tags as kEffectTags in DjungaHamsterEffect.cpp, so a food added there
    // needs a row here too. DONUTS and CHOCODONUTS are separate rows with separate classes;
    // crossing their makers would still compile.
    static constexpr MakerRow kTable[] = {
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_MITARASHI,
         &make<HarvestDjungaMitarashiEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_OKONOMI, &make<HarvestDjungaOkonomiEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_TAKOYAKI,
         &make<HarvestDjungaTakoyakiEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_CHOCODONUTS,
         &make<HarvestDjungaChocodonutsEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_DONUTS, &make<HarvestDjungaDonutsEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_SWEETPOTATOFRIES,
         &make<HarvestDjungaSweetPotatoFriesEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_DJUNGA_PIZZA, &make<HarvestDjungaPizzaEffect>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
