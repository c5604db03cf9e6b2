/*
 * Closes the tutorial by popping its scene, and only takes taps in the tutorial's start state.
 */
#include "tutorial/TutorialCloseButton.h"

#include "data/State.h"
#include "data/TutorialTag.h"
#include "lib/SingletonChangeScene.h"

namespace tutorial {

TutorialCloseButton* TutorialCloseButton::create() {
    return engine::createAutoreleased<TutorialCloseButton>();
}

bool TutorialCloseButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::TutorialTag::TUTORIAL_CLASS_BUTTON_CLOSE);
    addEnableState(data::State::FLOW_TUTORIAL_START);
    createButton("button_option_close_off.png", "button_option_close_on.png",
                 "button_option_close_off.png");
    setButtonScale(BUTTON_SCALE);
    // Measured down from the display's end height, so the button stays 50 below it whatever the
    // display's size.
    setButtonPosition(engine::Vec2(50.0f, getDisplayEndHeight() - 50.0f));
    return true;
}

void TutorialCloseButton::executeContent() {
    getChangeScene()->popScene();
}

} // namespace tutorial
