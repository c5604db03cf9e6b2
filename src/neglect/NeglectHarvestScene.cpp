#include "neglect/NeglectHarvestScene.h"

#include "base/BaseCreator.h"
#include "data/DataCreator.h"
#include "data/DataTag.h"
#include "data/NeglectTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "neglect/NeglectCloseButton.h"
#include "neglect/NeglectClosePanel.h"
#include "neglect/NeglectHarvestButtonCreator.h"
#include "neglect/NeglectHarvestCreator.h"
#include "neglect/NeglectHarvestScrollCreator.h"

namespace neglect {

NeglectHarvestScene* NeglectHarvestScene::create() {
    return engine::createAutoreleased<NeglectHarvestScene>();
}

engine::Scene* NeglectHarvestScene::createScene() {
    return BaseScene::createScene(create());
}

bool NeglectHarvestScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    sendTracking("NeglectHarvestScene");
    addInitPrepareState(data::State::FLOW_NEGLECTHARVEST_CREATE_CLASS);
    addInitLoadState(data::State::FLOW_NEGLECTHARVEST_LOAD);
    addInitFinishState(data::State::FLOW_NEGLECTHARVEST_START);
    return true;
}

void NeglectHarvestScene::createContents() {
    if (engine::Sprite* back = engine::Sprite::create("back_neglect.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

Actor* NeglectHarvestScene::addActor(BaseCreator* creator, int tag) {
    Actor* actor = creator != nullptr ? creator->createActor(tag) : nullptr;
    if (actor != nullptr) {
        addChild(actor, data::State::VIEW_MOST_BACK, tag);
    }
    return actor;
}

void NeglectHarvestScene::createClasses() {
    NeglectHarvestCreator* creator = NeglectHarvestCreator::create();
    if (creator != nullptr) {
        addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
        addActor(creator, data::NeglectTag::NEGLECT_CLASS_LABEL_ALLPOINT);
    }
    createDataClasses();
    createScrollClasses();
    createButtonClasses();
}

void NeglectHarvestScene::createDataClasses() {
    data::DataCreator* creator = data::DataCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
    for (int tag :
         {data::DataTag::DATA_CLASS_HAMSTER_GOLDEN, data::DataTag::DATA_CLASS_HAMSTER_DJUNGA,
          data::DataTag::DATA_CLASS_HAMSTER_ROBORO, data::DataTag::DATA_CLASS_HAMSTER_CANBEL,
          data::DataTag::DATA_CLASS_HAMSTER_BLACK, data::DataTag::DATA_CLASS_HAMSTER_ACCESSOR}) {
        addActor(creator, tag);
    }
}

void NeglectHarvestScene::createScrollClasses() {
    NeglectHarvestScrollCreator* creator = NeglectHarvestScrollCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
    for (int tag :
         {data::NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL, data::NeglectTag::NEGLECT_CLASS_FACTORY,
          data::NeglectTag::NEGLECT_CLASS_ADD_DATA, data::NeglectTag::NEGLECT_CLASS_BAR}) {
        addActor(creator, tag);
    }
}

void NeglectHarvestScene::createButtonClasses() {
    NeglectHarvestButtonCreator* creator = NeglectHarvestButtonCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
    auto* panel = dynamic_cast<NeglectClosePanel*>(
        addActor(creator, data::NeglectTag::NEGLECT_CLASS_PANEL_CLOSE));
    if (panel != nullptr) {
        if (auto* close = dynamic_cast<NeglectCloseButton*>(
                creator->createActor(data::NeglectTag::NEGLECT_CLASS_BUTTON_CLOSE))) {
            panel->addChild(close, data::State::VIEW_MOST_BACK, close->getTag());
            panel->excludeButtonArea(close->getTouchPos(), close->getTouchSize());
        }
    }
    addActor(creator, data::NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE);
}

} // namespace neglect
