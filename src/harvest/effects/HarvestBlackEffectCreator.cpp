/*
 * Turns an effect tag of the black kind into a new effect object by way of a table of tags and
 * maker functions.
 */
#include "harvest/effects/HarvestBlackEffectCreator.h"

#include "data/HarvestEffectTag.h"
#include "data/HarvestTag.h"
#include "harvest/effects/HarvestBlackAgoEffect.h"
#include "harvest/effects/HarvestBlackDoteyakiEffect.h"
#include "harvest/effects/HarvestBlackGyutanEffect.h"

namespace harvest {

HarvestBlackEffectCreator* HarvestBlackEffectCreator::create() {
    return engine::createAutoreleased<HarvestBlackEffectCreator>();
}

bool HarvestBlackEffectCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_EFFECT_BLACK);
    return true;
}

Actor* HarvestBlackEffectCreator::createActor(int tag) {
    using data::HarvestEffectTag;
    // Holds the same three tags as kEffectTags in BlackHamsterEffect.cpp, so a food added there
    // needs a row here too. Being static constexpr, the table is built at compile time, not on
    // each call.
    static constexpr MakerRow kTable[] = {
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_AGO, &make<HarvestBlackAgoEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_GYUTAN, &make<HarvestBlackGyutanEffect>},
        {HarvestEffectTag::HARVEST_CLASS_EFFECT_BLACK_DOTEYAKI, &make<HarvestBlackDoteyakiEffect>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
