#include "neglect/NeglectCloseButton.h"

#include "data/NeglectTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"

namespace neglect {

NeglectCloseButton* NeglectCloseButton::create() {
    return engine::createAutoreleased<NeglectCloseButton>();
}

bool NeglectCloseButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_BUTTON_CLOSE);
    addEnableState(data::State::FLOW_NEGLECTHARVEST_PANEL);
    createButton("button_album_close_off.png", "button_album_close_on.png",
                 "button_album_close_on.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(engine::Vec2(0.0f, -80.0f));
    return true;
}

void NeglectCloseButton::executeContent() {
    // The panel shows a moment after the state begins; a button not yet seen does not act.
    if (getParent() != nullptr && !getParent()->isVisible()) {
        return;
    }
    getChangeScene()->popScene();
}

} // namespace neglect
