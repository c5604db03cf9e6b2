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
    Actor* actor = nullptr;
    if (tag == data::HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER) {
        actor = HarvestHamsterManager::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_SELECT_HAMSTER) {
        actor = HarvestSelectHamster::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_SELECT_LABEL) {
        actor = HarvestSelectLabel::create();
    } else if (tag == data::HarvestTag::HARVEST_CLASS_HAMSTER) {
        actor = HarvestHamster::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace harvest
