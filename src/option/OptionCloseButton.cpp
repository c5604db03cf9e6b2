/*
 * Leaves the option screen by popping it off the scene stack, which relies on the screen having
 * been pushed over another one. Its enable state is the one OptionScene passes as its start state.
 */
#include "option/OptionCloseButton.h"

#include "data/OptionTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"

namespace option {

OptionCloseButton* OptionCloseButton::create() {
    return engine::createAutoreleased<OptionCloseButton>();
}

bool OptionCloseButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::OptionTag::OPTION_CLASS_BUTTON_CLOSE);
    addEnableState(data::State::FLOW_OPTION_START);
    createButton("button_option_close_off.png", "button_option_close_on.png",
                 "button_option_close_off.png");
    setButtonScale(BUTTON_SCALE);
    // Measured down from the display's upper end: with an end height of 960 the button sits at y
    // 890.
    setButtonPosition(engine::Vec2(45.0f, getDisplayEndHeight() - 70.0f));
    return true;
}

void OptionCloseButton::executeContent() {
    getChangeScene()->popScene();
}

} // namespace option
