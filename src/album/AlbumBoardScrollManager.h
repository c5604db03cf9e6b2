#pragma once

#include "base/BaseScrollManager.h"

namespace album {

// The grid of boards, three a row, scrolled in a window above the back button with the bar
// beside it.
class AlbumBoardScrollManager : public BaseScrollManager {
public:
    static constexpr float ROW_SPACE = 8.0f;

    static AlbumBoardScrollManager* create();
    bool init() override;
};

} // namespace album
