#pragma once

#include "base/ToggleButton.h"

namespace option {

// The fever-time notification switch; read when the app goes to the background.
class OptionObserverButton : public ToggleButton {
public:
    static constexpr float BUTTON_SCALE = 1.0625f;

    static OptionObserverButton* create();
    bool init() override;

    void executeContent() override;
    using ToggleButton::executeContent;
};

} // namespace option
