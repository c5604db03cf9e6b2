#pragma once

#include "base/BaseLabelInfo.h"
#include "engine/Geometry.h"

namespace game {

// The hint line under the point balance; it makes way for the fever countdown.
class GameMessageLabel : public BaseLabelInfo {
public:
    static constexpr int FONT_SIZE = 28;
    static constexpr engine::Color3B TEXT_COLOR{92, 64, 44};
    // The room the text has on the band's message strip (500 x 48 points): the longest Japanese
    // hint, 18 full-width cells of 28 points, reaches 2 points into each rounded end with its
    // empty cell edges. A longer text is drawn smaller to fit, never cut.
    static constexpr float TEXT_FRAME_WIDTH = 504;
    static constexpr float TEXT_FRAME_HEIGHT = 48;

    static GameMessageLabel* create();
    bool init() override;

    void updateInfo(int value) override {}
    void updateInfo(const std::string& text) override;

    void updateGame(float seconds);
};

} // namespace game
