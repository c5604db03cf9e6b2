#pragma once

#include "base/NormalButton.h"

namespace star {

// Turns the star box to the next page, from the last back to the first.
class StarNextBoxButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.25f;

    static StarNextBoxButton* create();
    bool init() override;

    // Stores the new page and starts the page change.
    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace star
