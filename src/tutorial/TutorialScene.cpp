#include "tutorial/TutorialScene.h"

#include "base/BaseCreator.h"
#include "data/State.h"
#include "data/TutorialTag.h"
#include "tutorial/TutorialCreator.h"
#include "tutorial/TutorialScrollCreator.h"

namespace tutorial {

TutorialScene* TutorialScene::create() {
    return engine::createAutoreleased<TutorialScene>();
}

engine::Scene* TutorialScene::createScene() {
    return BaseScene::createScene(create());
}

bool TutorialScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    sendTracking("TutorialScene");
    addInitPrepareState(data::State::FLOW_TUTORIAL_CREATE_CLASS);
    addInitLoadState(data::State::FLOW_TUTORIAL_LOAD);
    addInitFinishState(data::State::FLOW_TUTORIAL_START);
    return true;
}

void TutorialScene::createClasses() {
    createTutorialClasses();
    createScrollClasses();
}

void TutorialScene::createTutorialClasses() {
    TutorialCreator* creator = TutorialCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
    if (Actor* close = creator->createActor(data::TutorialTag::TUTORIAL_CLASS_BUTTON_CLOSE)) {
        addChild(close, data::State::VIEW_CENTER, close->getTag());
    }
}

void TutorialScene::createScrollClasses() {
    TutorialScrollCreator* creator = TutorialScrollCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
    for (int tag :
         {data::TutorialTag::TUTORIAL_CLASS_MANAGER_SCROLL,
          data::TutorialTag::TUTORIAL_CLASS_ADD_DATA, data::TutorialTag::TUTORIAL_CLASS_FACTORY}) {
        if (Actor* actor = creator->createActor(tag)) {
            addChild(actor, data::State::VIEW_MOST_BACK, tag);
        }
    }
}

} // namespace tutorial
