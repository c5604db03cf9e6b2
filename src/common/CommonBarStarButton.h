#pragma once

#include "common/BaseCommonBar.h"

namespace common {

// Star: to the star screen, or to the star story while a finished star waits to be launched.
// Leaving the home screen this way stamps the pause time.
class CommonBarStarButton : public BaseCommonBar {
public:
    static CommonBarStarButton* create();
    bool init() override;

    void executeContent() override;
};

} // namespace common
