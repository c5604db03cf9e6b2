#include "option/OptionScene.h"

#include "data/OptionTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "option/OptionButtonCreator.h"

namespace option {

OptionScene* OptionScene::create() {
    return engine::createAutoreleased<OptionScene>();
}

engine::Scene* OptionScene::createScene() {
    return BaseScene::createScene(create());
}

bool OptionScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    sendTracking("OptionScene");
    addInitPrepareState(data::State::FLOW_OPTION_CREATE_CLASS);
    addInitLoadState(data::State::FLOW_OPTION_LOAD);
    addInitFinishState(data::State::FLOW_OPTION_START);
    return true;
}

void OptionScene::createContents() {
    if (engine::Sprite* back = engine::Sprite::create("back_option.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

void OptionScene::createClasses() {
    OptionButtonCreator* creator = OptionButtonCreator::create();
    if (creator == nullptr) {
        return;
    }
    addChild(creator, data::State::VIEW_MOST_BACK, creator->getTag());
    for (int tag :
         {data::OptionTag::OPTION_CLASS_BUTTON_CLOSE,
          data::OptionTag::OPTION_CLASS_BUTTON_NORAPI_AD,
          data::OptionTag::OPTION_CLASS_BUTTON_REVIEW, data::OptionTag::OPTION_CLASS_BUTTON_SOUND,
          data::OptionTag::OPTION_CLASS_BUTTON_OBSERVER}) {
        if (Actor* button = creator->createActor(tag)) {
            addChild(button, data::State::VIEW_MOST_BACK, tag);
        }
    }
}

} // namespace option
