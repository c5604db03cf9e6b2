#pragma once

#include "base/NormalButton.h"

namespace grow {

// Top right: the album, opened at its first page. Disabled for a kind not opened yet.
class AlbumButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.1875f;
    static constexpr float CHANGE_SECONDS = 0.5f;

    static AlbumButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;

    void updateGame(float seconds);
};

} // namespace grow
