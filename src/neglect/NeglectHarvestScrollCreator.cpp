#include "neglect/NeglectHarvestScrollCreator.h"

#include "data/NeglectTag.h"
#include "neglect/NeglectHarvestAddBridgeData.h"
#include "neglect/NeglectHarvestBar.h"
#include "neglect/NeglectHarvestContent.h"
#include "neglect/NeglectHarvestFactory.h"
#include "neglect/NeglectHarvestScrollManager.h"

namespace neglect {

NeglectHarvestScrollCreator* NeglectHarvestScrollCreator::create() {
    return engine::createAutoreleased<NeglectHarvestScrollCreator>();
}

bool NeglectHarvestScrollCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_CREATOR_SCROLL);
    return true;
}

Actor* NeglectHarvestScrollCreator::createActor(int tag) {
    Actor* actor = nullptr;
    if (tag == data::NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL) {
        actor = NeglectHarvestScrollManager::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_FACTORY) {
        actor = NeglectHarvestFactory::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_ADD_DATA) {
        actor = NeglectHarvestAddBridgeData::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_CONTENT) {
        actor = NeglectHarvestContent::create();
    } else if (tag == data::NeglectTag::NEGLECT_CLASS_BAR) {
        actor = NeglectHarvestBar::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace neglect
