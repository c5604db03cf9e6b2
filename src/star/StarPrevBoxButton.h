#pragma once

#include "base/NormalButton.h"

namespace star {

// Turns the star box to the previous page, from the first round to the last.
class StarPrevBoxButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.25f;

    static StarPrevBoxButton* create();
    bool init() override;

    // Stores the new page and starts the page change.
    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace star
