/*
 * Turns an effect tag into a newly made roboro food effect. Its own creator tag is the one
 * RoboroHamsterEffect passes to setCreateTag, which ties the two classes together. The effect tags
 * that class lists for its save keys are the same ten that createActor can match in its table.
 */
#include "harvest/effects/HarvestRoboroEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestRoboroBreadCakeEffect.h"
#include "harvest/effects/HarvestRoboroCandyEffect.h"
#include "harvest/effects/HarvestRoboroCherryEffect.h"
#include "harvest/effects/HarvestRoboroCornEffect.h"
#include "harvest/effects/HarvestRoboroFrenchBreadEffect.h"
#include "harvest/effects/HarvestRoboroGyudonEffect.h"
#include "harvest/effects/HarvestRoboroHakataRamenEffect.h"
#include "harvest/effects/HarvestRoboroKintaroCandyEffect.h"
#include "harvest/effects/HarvestRoboroNattoEffect.h"
#include "harvest/effects/HarvestRoboroSanukiUdonEffect.h"

namespace harvest {

HarvestRoboroEffectCreator* HarvestRoboroEffectCreator::create() {
    return engine::createAutoreleased<HarvestRoboroEffectCreator>();
}

bool HarvestRoboroEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    // This must remain equal to the tag given to setCreateTag in RoboroHamsterEffect::init, or the
    // two no longer refer to the same creator.
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_ROBORO);
    return true;
}

Actor* HarvestRoboroEffectCreator::createActor(int tag) {
    using data::HarvestEffectTag;
    // The rows follow the order of kEffectTags in RoboroHamsterEffect.cpp, which makes the lists
    // easy to compare. A new food needs an entry in both, plus its save key there; for example,
    // ROBORO_CORN leads to a HarvestRoboroCornEffect.
    static constexpr MakerRow kTable[] = {
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CORN, &make<HarvestRoboroCornEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CANDY, &make<HarvestRoboroCandyEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_HAKATARAMEN,
         &make<HarvestRoboroHakataRamenEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_FRENCHBREAD,
         &make<HarvestRoboroFrenchBreadEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_KINTAROCANDY,
         &make<HarvestRoboroKintaroCandyEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_CHERRY, &make<HarvestRoboroCherryEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_NATTO, &make<HarvestRoboroNattoEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_GYUDON, &make<HarvestRoboroGyudonEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_SANUKIUDON,
         &make<HarvestRoboroSanukiUdonEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_ROBORO_BREADCAKE,
         &make<HarvestRoboroBreadCakeEffect>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
