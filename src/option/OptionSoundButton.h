#pragma once

#include "base/ToggleButton.h"

namespace option {

// The sound switch: off pauses the music and silences every effect; on plays the home music
// again (resuming it where it paused).
class OptionSoundButton : public ToggleButton {
public:
    static constexpr float BUTTON_SCALE = 1.0625f;

    static OptionSoundButton* create();
    bool init() override;

    void executeContent() override;
    using ToggleButton::executeContent;
};

} // namespace option
