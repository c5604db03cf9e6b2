#pragma once

#include "base/NormalButton.h"

namespace neglect {

// The closing panel's button: back to the screen the idle harvest was opened from.
class NeglectCloseButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.875f;

    static NeglectCloseButton* create();
    bool init() override;

    // Pops the screen, once its panel is showing.
    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace neglect
