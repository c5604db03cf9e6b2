#pragma once

#include "base/NormalButton.h"

#include <string>

namespace lib::tool {
class PauseTimer;
}

namespace common {

// A button of the bar along the bottom of the home, grow and star screens. The four buttons sit
// side by side from the left edge, WIDTH_WHITE apart.
class BaseCommonBar : public NormalButton {
public:
    static constexpr float WIDTH_BUTTON = 136.0f;
    static constexpr float HEIGHT_BUTTON = 136.0f;
    static constexpr float WIDTH_WHITE = 32.0f;

    // The centre of the button at position index i (0 = leftmost).
    engine::Vec2 getCommonBarPosition(int index) const;
    // Pictures from the common sheet: frame "button_commonbar_" + word + "_off.png" normal,
    // "_on.png" pressed and disabled.
    void createCommonButton(const std::string& word);

    lib::tool::PauseTimer* getPauseTimer() const { return pauseTimer_; }

protected:
    // Sets the button up at position index `index` with the pictures of `word`.
    bool initCommonBar(int tag, int index, const std::string& word);
    // A pause timer child, for the buttons that leave the home screen.
    bool createPauseTimer();

private:
    lib::tool::PauseTimer* pauseTimer_ = nullptr; // child, owned by the node tree
};

} // namespace common
