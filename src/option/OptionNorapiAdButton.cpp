#include "option/OptionNorapiAdButton.h"

#include "bridge/NORAPIApps.h"
#include "data/OptionTag.h"
#include "data/State.h"

namespace option {

OptionNorapiAdButton* OptionNorapiAdButton::create() {
    return engine::createAutoreleased<OptionNorapiAdButton>();
}

bool OptionNorapiAdButton::init() {
    if (!NormalButton::init()) {
        return false;
    }
    initTag(data::OptionTag::OPTION_CLASS_BUTTON_NORAPI_AD);
    addEnableState(data::State::FLOW_OPTION_START);
    createButton("button_option_norapi_off.png", "button_option_norapi_on.png",
                 "button_option_norapi_off.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(
        engine::Vec2(getDisplayWidth() * 0.5f + 150.0f, getDisplayHeight() * 0.5f - 100.0f));
    return true;
}

void OptionNorapiAdButton::executeContent() {
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        return;
    }
    // The panel does not take the screen's touches; a second press while it is open must not
    // stack a second Java list over the first.
    for (engine::Node* child : parent->getChildren()) {
        auto* open = dynamic_cast<NORAPIApps*>(child);
        if (open != nullptr && !open->isClosed()) {
            return;
        }
    }
    if (NORAPIApps* panel = NORAPIApps::create()) {
        parent->addChild(panel, PANEL_Z_ORDER);
    }
}

} // namespace option
