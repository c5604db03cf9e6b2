#pragma once

#include "base/NormalButton.h"

namespace option {

// Opens the maker's more-apps panel over the option screen.
class OptionNorapiAdButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.875f;
    // Depth of the panel on the scene: above everything of the screen.
    static constexpr int PANEL_Z_ORDER = 99;

    static OptionNorapiAdButton* create();
    bool init() override;

    // Adds a more-apps panel to the button's parent, unless one is open there already.
    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace option
