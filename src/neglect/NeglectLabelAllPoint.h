#pragma once

#include "base/BaseTextSprite.h"

namespace neglect {

// The player's point balance at the top left. The pending points received here are added to it
// on the home screen, so it shows the stored balance as it is.
class NeglectLabelAllPoint : public BaseTextSprite {
public:
    static NeglectLabelAllPoint* create();
    bool init() override;

    // Shows the stored balance; the argument is not used.
    void updateInfo(int value) override;
    using BaseTextSprite::updateInfo;
};

} // namespace neglect
