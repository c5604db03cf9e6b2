#pragma once

#include "base/NormalButton.h"

namespace starstory3 {

// "Not now": back to the star screen.
class StarStory3ReviewCancelButton : public NormalButton {
public:
    static StarStory3ReviewCancelButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace starstory3
