#pragma once

#include "base/BaseScrollBar.h"

namespace neglect {

// The bar beside the list; dragging it scrolls the list.
class NeglectHarvestBar : public BaseScrollBar {
public:
    static constexpr float BAR_TRACK_LENGTH = 408.0f;

    static NeglectHarvestBar* create();
    bool init() override;
};

} // namespace neglect
