#pragma once

#include "common/BaseCommonBar.h"

namespace common {

// Grow: to the grow screen. Leaving the home screen this way stamps the pause time.
class CommonBarGrowButton : public BaseCommonBar {
public:
    static CommonBarGrowButton* create();
    bool init() override;

    void executeContent() override;
};

} // namespace common
