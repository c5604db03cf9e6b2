#include "neglect/NeglectClosePanel.h"

#include "data/NeglectTag.h"
#include "data/State.h"

namespace neglect {

NeglectClosePanel* NeglectClosePanel::create() {
    return engine::createAutoreleased<NeglectClosePanel>();
}

bool NeglectClosePanel::init() {
    if (!BasePanel::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_PANEL_CLOSE);
    addEnableState(data::State::FLOW_NEGLECTHARVEST_PANEL);
    createContentImage("panel_neglect_close.png");
    return true;
}

void NeglectClosePanel::excludeButtonArea(engine::Vec2 buttonPosition, engine::Size buttonSize) {
    // The disable rectangle is placed like the touch area, in the panel's parent's coordinates.
    setDisableTouchPos(getTouchPos() + buttonPosition);
    setDisableTouchSize(buttonSize);
}

} // namespace neglect
