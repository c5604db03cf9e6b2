/*
 * Sets up the option screen from a centred background picture and one creator that supplies its
 * buttons. init names the flow states for creating, loading and running the screen, createContents
 * adds the picture, and createClasses lists the buttons by tag.
 */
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
    // The last state, FLOW_OPTION_START, is the one the language and more-apps buttons enable
    // themselves for.
    initScene("OptionScene", data::State::FLOW_OPTION_CREATE_CLASS, data::State::FLOW_OPTION_LOAD,
              data::State::FLOW_OPTION_START);
    return true;
}

void OptionScene::createContents() {
    // Without the picture the screen simply has no background.
    if (engine::Sprite* back = engine::Sprite::create("back_option.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

void OptionScene::createClasses() {
    using data::OptionTag;
    constexpr int z = data::State::VIEW_MOST_BACK;
    // The creator and its buttons share one depth; each tag listed needs a row in
    // OptionButtonCreator's table.
    addCreator(OptionButtonCreator::create(), z,
               {{OptionTag::OPTION_CLASS_BUTTON_CLOSE, z},
                {OptionTag::OPTION_CLASS_BUTTON_NORAPI_AD, z},
                {OptionTag::OPTION_CLASS_BUTTON_REVIEW, z},
                {OptionTag::OPTION_CLASS_BUTTON_SOUND, z},
                {OptionTag::OPTION_CLASS_BUTTON_OBSERVER, z},
                {OptionTag::OPTION_CLASS_BUTTON_LANGUAGE, z}});
}

} // namespace option
