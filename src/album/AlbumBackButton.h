#pragma once

#include "base/NormalButton.h"

namespace album {

// Below the grid: back to the grow screen.
class AlbumBackButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.875f;
    static constexpr float CHANGE_SECONDS = 0.5f;

    static AlbumBackButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;
};

} // namespace album
