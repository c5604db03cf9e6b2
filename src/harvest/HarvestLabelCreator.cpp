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
    Actor* actor = nullptr;
    if (tag == data::HarvestTag::HARVEST_CLASS_LABEL_POINT) {
        actor = HarvestHamsterPointLabel::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_LABEL_FOOD) {
        actor = HarvestFoodName::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME) {
        actor = HarvestHamsterNameLabel::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM) {
        actor = HarvestFoodNumLabel::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_LABEL_RARE) {
        actor = HarvestRareLabel::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace harvest
