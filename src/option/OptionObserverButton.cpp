/*
 * Switches the stored notification flag. The flag in the store is the only state this class uses:
 * init() reads it to choose the button's first look, and each press reads it again and writes back
 * the opposite.
 */
#include "option/OptionObserverButton.h"

#include "data/CommonDataKey.h"
#include "data/OptionTag.h"
#include "data/State.h"
#include "lib/SingletonReadSaveData.h"

namespace option {

OptionObserverButton* OptionObserverButton::create() {
    return engine::createAutoreleased<OptionObserverButton>();
}

bool OptionObserverButton::init() {
    if (!ToggleButton::init()) {
        return false;
    }
    initTag(data::OptionTag::OPTION_CLASS_BUTTON_OBSERVER);
    addEnableState(data::State::FLOW_OPTION_START);
    createButton("button_option_observer_off.png", "button_option_observer_on.png",
                 "button_option_observer_off.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(engine::Vec2(120.0f, getDisplayHeight() * 0.5f + 90.0f));
    setInitButton(getRead()->readBoolData(data::CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER));
    return true;
}

void OptionObserverButton::executeContent() {
    // Works from the stored value and not from the button's look, so a stored true becomes false
    // whatever is drawn.
    const bool on = !getRead()->readBoolData(data::CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER);
    writeBoolData(data::CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, on);
}

} // namespace option
