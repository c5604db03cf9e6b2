/*
 * The scene puts up a background and registers two stages, which then run by themselves. Hamsters
 * come first because their factory raises its own flag; the panels wait for the flag the last
 * hamster sets. The stages share no pointers: they meet through saved flags and, for the wiggle,
 * through a lookup by tag in the scene.
 */
#include "ending/EndingScene.h"

#include "data/EndingTag.h"
#include "data/State.h"
#include "ending/EndingHamsterCreator.h"
#include "ending/EndingPanelCreator.h"
#include "engine/Sprite.h"

namespace ending {

EndingScene* EndingScene::create() {
    return engine::createAutoreleased<EndingScene>();
}

engine::Scene* EndingScene::createScene() {
    return BaseScene::createScene(create());
}

bool EndingScene::init() {
    if (!BaseScene::init()) {
        return false;
    }
    // The last of the three states is the one both factories, the managers and the panels are tied
    // to, so nothing in the stages advances until the scene reaches it.
    initScene("EndingScene", data::State::FLOW_ENDING_CREATE_CLASS, data::State::FLOW_ENDING_LOAD,
              data::State::FLOW_ENDING_START);
    return true;
}

void EndingScene::createContents() {
    // Without the picture the ending still plays, only with no background.
    if (engine::Sprite* back = engine::Sprite::create("back_starstory3.jpg")) {
        back->setPosition(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
        addChild(back);
    }
}

// Both stages are registered up front, although the panels have nothing to do until the fifth
// hamster arrives.
void EndingScene::createClasses() {
    createPanelClasses();
    createHamsterClasses();
}

void EndingScene::createPanelClasses() {
    using data::EndingTag;
    constexpr int z = data::State::VIEW_MOST_BACK;
    // Only the three helper classes are listed. The panels themselves are left out, as the factory
    // has them made one at a time on request.
    addCreator(EndingPanelCreator::create(), z,
               {{EndingTag::ENDING_CLASS_PANEL_FACTORY, z},
                {EndingTag::ENDING_CLASS_PANEL_MANAGER, z},
                {EndingTag::ENDING_CLASS_PANEL_ADD_DATA, z}});
}

void EndingScene::createHamsterClasses() {
    using data::EndingTag;
    constexpr int z = data::State::VIEW_MOST_BACK;
    // The manager listed here is the one EndingPanelContent searches for; without it no hamster
    // could be found to wiggle.
    addCreator(EndingHamsterCreator::create(), z,
               {{EndingTag::ENDING_CLASS_HAMSTER_FACTORY, z},
                {EndingTag::ENDING_CLASS_HAMSTER_MANAGER, z},
                {EndingTag::ENDING_CLASS_HAMSTER_ADD_DATA, z}});
}

} // namespace ending
