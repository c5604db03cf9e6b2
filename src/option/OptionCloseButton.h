#pragma once

#include "base/NormalButton.h"

namespace option {

// Top left: back to the home screen as it was.
class OptionCloseButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.25f;

    static OptionCloseButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace option
