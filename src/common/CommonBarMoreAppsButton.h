#pragma once

#include "common/BaseCommonBar.h"

namespace common {

// More apps: the full-screen advert.
class CommonBarMoreAppsButton : public BaseCommonBar {
public:
    static CommonBarMoreAppsButton* create();
    bool init() override;

    void executeContent() override;
};

} // namespace common
