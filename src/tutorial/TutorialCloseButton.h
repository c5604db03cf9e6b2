#pragma once

#include "base/NormalButton.h"

namespace tutorial {

// Near the top-left corner: closes the tutorial.
class TutorialCloseButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.25f;

    static TutorialCloseButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace tutorial
