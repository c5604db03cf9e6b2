/*
 * Sets up the tutorial screen by naming its three flow states and registering two creators with
 * the actors wanted from each. The load state given here is the one the page factory registers
 * for, and the start state is the one in which the scroll manager is enabled, so these must stay
 * in step across the classes.
 */
#include "tutorial/TutorialScene.h"

#include "data/State.h"
#include "data/TutorialTag.h"
#include "tutorial/TutorialCreator.h"
#include "tutorial/TutorialScrollCreator.h"

namespace tutorial {

using data::State;
using data::TutorialTag;

namespace {

constexpr int kBack = State::VIEW_MOST_BACK;

} // namespace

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
    initScene("TutorialScene", State::FLOW_TUTORIAL_CREATE_CLASS, State::FLOW_TUTORIAL_LOAD,
              State::FLOW_TUTORIAL_START);
    return true;
}

void TutorialScene::createClasses() {
    createTutorialClasses();
    createScrollClasses();
}

void TutorialScene::createTutorialClasses() {
    // Above the pages.
    addCreator(TutorialCreator::create(), kBack,
               {{TutorialTag::TUTORIAL_CLASS_BUTTON_CLOSE, State::VIEW_CENTER}});
}

void TutorialScene::createScrollClasses() {
    // The page tag is not listed here although the creator can make it: the factory requests the
    // pages itself while loading.
    addCreator(TutorialScrollCreator::create(), kBack,
               {{TutorialTag::TUTORIAL_CLASS_MANAGER_SCROLL, kBack},
                {TutorialTag::TUTORIAL_CLASS_ADD_DATA, kBack},
                {TutorialTag::TUTORIAL_CLASS_FACTORY, kBack}});
}

} // namespace tutorial
