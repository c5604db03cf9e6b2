#pragma once

#include "base/NormalButton.h"

namespace album {

// Closes the view panel: back to the grid.
class AlbumPanelCloseButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.875f;

    static AlbumPanelCloseButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace album
