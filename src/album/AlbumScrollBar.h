#pragma once

#include "base/BaseScrollBar.h"

namespace album {

// The grid's scroll bar, right of the boards.
class AlbumScrollBar : public BaseScrollBar {
public:
    static constexpr float BAR_TRACK_LENGTH = 408.0f;
    static constexpr float THUMB_SCALE = 1.125f;

    static AlbumScrollBar* create();
    bool init() override;
};

} // namespace album
