/*
 * Sets up the staff roll scene for the base class to run. init names the scene and hands over its
 * three flow states, createContents lays the background, and createClasses registers one creator
 * with the tags of the two actors wanted from it.
 */
#include "staffroll/StaffRollScene.h"

#include "data/StaffRollTag.h"
#include "data/State.h"
#include "engine/Sprite.h"
#include "staffroll/StaffRollCreator.h"

namespace staffroll {

StaffRollScene* StaffRollScene::create() {
    return engine::createAutoreleased<StaffRollScene>();
}

engine::Scene* StaffRollScene::createScene() {
    return BaseScene::createScene(create());
}

bool StaffRollScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    initScene("StaffRollScene", data::State::FLOW_STAFFROLL_CREATE_CLASS,
              data::State::FLOW_STAFFROLL_LOAD, data::State::FLOW_STAFFROLL_START);
    return true;
}

void StaffRollScene::createContents() {
    // A background that fails to load is left out, and the scene goes on without it.
    if (engine::Sprite* back = engine::Sprite::create("back_starstory3.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

void StaffRollScene::createClasses() {
    using data::StaffRollTag;
    constexpr int z = data::State::VIEW_MOST_BACK;
    addCreator(StaffRollCreator::create(), z,
               {{StaffRollTag::STAFFROLL_CLASS_LABEL_CONTENT, z},
                {StaffRollTag::STAFFROLL_CLASS_HAMSTER_ANIME, z}});
}

} // namespace staffroll
