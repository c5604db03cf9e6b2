#pragma once

#include "base/NormalButton.h"

namespace option {

// Opens the app's store page so the player can review it.
class OptionReviewButton : public NormalButton {
public:
    static OptionReviewButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;

    // The store page address the build was configured with.
    static const char* storePageAddress();
};

} // namespace option
