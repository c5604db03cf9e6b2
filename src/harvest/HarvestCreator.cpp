/*
 * Turns a tag into one of the harvest's catch actors by looking it up in a fixed table, so the
 * code asking for an actor needs no knowledge of its class.
 */
#include "harvest/HarvestCreator.h"

#include "data/HarvestTag.h"
#include "harvest/HarvestHamster.h"
#include "harvest/HarvestHamsterManager.h"
#include "harvest/HarvestSelectHamster.h"
#include "harvest/HarvestSelectLabel.h"

namespace harvest {

HarvestCreator* HarvestCreator::create() {
    return engine::createAutoreleased<HarvestCreator>();
}

bool HarvestCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR);
    return true;
}

Actor* HarvestCreator::createActor(int tag) {
    using data::HarvestTag;
    // A new catch actor needs a row here. The manager and the hamster give themselves the same tag
    // in their init, so the row and the init must change together.
    static constexpr MakerRow kTable[] = {
        {HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER, &make<HarvestHamsterManager>},
        {HarvestTag::HARVEST_CLASS_SELECT_HAMSTER, &make<HarvestSelectHamster>},
        {HarvestTag::HARVEST_CLASS_SELECT_LABEL, &make<HarvestSelectLabel>},
        {HarvestTag::HARVEST_CLASS_HAMSTER, &make<HarvestHamster>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
