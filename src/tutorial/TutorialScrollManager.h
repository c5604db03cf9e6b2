#pragma once

#include "base/BaseScrollManager.h"

namespace tutorial {

// The two pages, scrolled over the whole screen with no bar.
class TutorialScrollManager : public BaseScrollManager {
public:
    static TutorialScrollManager* create();
    bool init() override;
};

} // namespace tutorial
