/*
 * Turns a tag into one of the harvest's labels through a fixed table, the third creator of this
 * kind beside those for actors and effects. The labels come out placed and tagged but still need
 * the catch's data to show it.
 */
#include "harvest/HarvestLabelCreator.h"

#include "data/HarvestTag.h"
#include "harvest/HarvestFoodName.h"
#include "harvest/HarvestFoodNumLabel.h"
#include "harvest/HarvestHamsterNameLabel.h"
#include "harvest/HarvestHamsterPointLabel.h"
#include "harvest/HarvestRareLabel.h"

namespace harvest {

HarvestLabelCreator* HarvestLabelCreator::create() {
    return engine::createAutoreleased<HarvestLabelCreator>();
}

bool HarvestLabelCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_CREATOR_LABEL);
    return true;
}

Actor* HarvestLabelCreator::createActor(int tag) {
    using data::HarvestTag;
    // The plates and numbers set these same tags in their init, so a row and its label's init must
    // agree; a new label needs a row here.
    static constexpr MakerRow kTable[] = {
        {HarvestTag::HARVEST_CLASS_LABEL_POINT, &make<HarvestHamsterPointLabel>},
        {HarvestTag::HARVEST_CLASS_LABEL_FOOD, &make<HarvestFoodName>},
        {HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME, &make<HarvestHamsterNameLabel>},
        {HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM, &make<HarvestFoodNumLabel>},
        {HarvestTag::HARVEST_CLASS_LABEL_RARE, &make<HarvestRareLabel>},
    };
    return createFromTable(tag, kTable);
}

} // namespace harvest
