#pragma once

#include "base/BasePanel.h"

namespace neglect {

// The panel that tells the player the food was received; its close button (a child) takes the
// player back. Taps on the button are the button's alone.
class NeglectClosePanel : public BasePanel {
public:
    static NeglectClosePanel* create();
    bool init() override;

    // Keeps the button's rectangle out of the panel's own area.
    void excludeButtonArea(engine::Vec2 buttonPosition, engine::Size buttonSize);
    // The panel itself does nothing; the close button closes the screen.
    void executeContent() override {}
    using BasePanel::executeContent;
};

} // namespace neglect
