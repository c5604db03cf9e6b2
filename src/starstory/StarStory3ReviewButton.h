#pragma once

#include "base/NormalButton.h"

namespace starstory3 {

// "Review": pays the review bonus, opens the app's store page, counts the review and returns
// to the star screen.
class StarStory3ReviewButton : public NormalButton {
public:
    static StarStory3ReviewButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace starstory3
