#pragma once

#include "common/BaseCommonBar.h"

namespace common {

// Home: from another screen it goes back to the home screen; on the home screen it opens the
// idle harvest when the badge shows food waiting.
class CommonBarGameButton : public BaseCommonBar {
public:
    static CommonBarGameButton* create();
    bool init() override;

    void executeContent() override;
};

} // namespace common
