#include "harvest/HarvestScene.h"

#include "data/DataCreator.h"
#include "data/DataTag.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "harvest/HarvestCreator.h"
#include "harvest/HarvestEffectCreator.h"
#include "harvest/HarvestLabelCreator.h"
#include "harvest/effects/HarvestBlackEffectCreator.h"
#include "harvest/effects/HarvestCanbelEffectCreator.h"
#include "harvest/effects/HarvestDjungaEffectCreator.h"
#include "harvest/effects/HarvestGoldenEffectCreator.h"
#include "harvest/effects/HarvestRoboroEffectCreator.h"

namespace harvest {

namespace {

using data::HarvestTag;
using data::State;

} // namespace

HarvestScene* HarvestScene::create() {
    return engine::createAutoreleased<HarvestScene>();
}

engine::Scene* HarvestScene::createScene() {
    return BaseScene::createScene(create());
}

bool HarvestScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    sendTracking("HarvestScene");
    addInitPrepareState(State::FLOW_HARVEST_CREATE_CLASS);
    addInitLoadState(State::FLOW_HARVEST_LOAD);
    addInitFinishState(State::FLOW_HARVEST_CHOISE);
    return true;
}

void HarvestScene::createContents() {
    // The backdrop is drawn at 1/1.875 of the design size.
    if (engine::Sprite* back = engine::Sprite::create("back_harvest.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        back->setScale(1.875f);
        addChild(back);
    }
}

void HarvestScene::createClasses() {
    createCreatorClasses();
    createDataClasses();
    createHarvestClasses();
    createHamsterEffectClasses();
    createLabelClasses();
}

template <class T> T* HarvestScene::addCreator() {
    T* creator = T::create();
    if (creator != nullptr) {
        addChild(creator, State::VIEW_MOST_BACK, creator->getTag());
    }
    return creator;
}

Actor* HarvestScene::addCreated(BaseCreator* creator, int tag, engine::Node* parent, int z) {
    if (creator == nullptr || parent == nullptr) {
        return nullptr;
    }
    Actor* actor = creator->createActor(tag);
    if (actor != nullptr) {
        parent->addChild(actor, z, actor->getTag());
    }
    return actor;
}

void HarvestScene::createCreatorClasses() {
    addCreator<HarvestCanbelEffectCreator>();
    addCreator<HarvestGoldenEffectCreator>();
    addCreator<HarvestBlackEffectCreator>();
    addCreator<HarvestRoboroEffectCreator>();
    addCreator<HarvestDjungaEffectCreator>();
}

void HarvestScene::createDataClasses() {
    auto* creator = addCreator<data::DataCreator>();
    // The accessor after the keepers, so that its loading steps find them.
    for (int tag :
         {data::DataTag::DATA_CLASS_HAMSTER_GOLDEN, data::DataTag::DATA_CLASS_HAMSTER_DJUNGA,
          data::DataTag::DATA_CLASS_HAMSTER_ROBORO, data::DataTag::DATA_CLASS_HAMSTER_CANBEL,
          data::DataTag::DATA_CLASS_HAMSTER_BLACK, data::DataTag::DATA_CLASS_HAMSTER_ACCESSOR}) {
        addCreated(creator, tag, this, State::VIEW_MOST_BACK);
    }
}

void HarvestScene::createHarvestClasses() {
    auto* creator = addCreator<HarvestCreator>();
    Actor* manager =
        addCreated(creator, HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER, this, State::VIEW_BACK);
    addCreated(creator, HarvestTag::HARVEST_CLASS_SELECT_HAMSTER, this, State::VIEW_MOST_BACK);
    addCreated(creator, HarvestTag::HARVEST_CLASS_SELECT_LABEL, this, State::VIEW_MOST_BACK);
    // The hamster lives in the manager, which clips it and takes the tap that leaves.
    addCreated(creator, HarvestTag::HARVEST_CLASS_HAMSTER, manager, State::VIEW_MOST_BACK);
}

void HarvestScene::createHamsterEffectClasses() {
    auto* creator = addCreator<HarvestEffectCreator>();
    for (int tag : {HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_GOLDEN,
                    HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_DJUNGA,
                    HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_ROBORO,
                    HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_CANBEL,
                    HarvestTag::HARVEST_CLASS_EFFECT_HAMSTER_BLACK}) {
        addCreated(creator, tag, this, State::VIEW_BACK);
    }
    addCreated(creator, HarvestTag::HARVEST_CLASS_EFFECT_SHINE_FACTORY, this,
               State::VIEW_MOST_BACK);
    addCreated(creator, HarvestTag::HARVEST_CLASS_EFFECT_SHINE_BACK, this, State::VIEW_MOST_BACK);
    addCreated(creator, HarvestTag::HARVEST_CLASS_EFFECT_BOMB_FACTORY, this, State::VIEW_CENTER);
}

void HarvestScene::createLabelClasses() {
    auto* creator = addCreator<HarvestLabelCreator>();
    for (int tag :
         {HarvestTag::HARVEST_CLASS_LABEL_FOOD, HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME,
          HarvestTag::HARVEST_CLASS_LABEL_POINT, HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM}) {
        addCreated(creator, tag, this, State::VIEW_MOST_BACK);
    }
    addCreated(creator, HarvestTag::HARVEST_CLASS_LABEL_RARE, this, State::VIEW_FRONT);
}

} // namespace harvest
