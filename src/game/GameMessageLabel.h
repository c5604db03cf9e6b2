#pragma once

#include "base/BaseLabelInfo.h"
#include "engine/Geometry.h"

namespace game {

// The hint line under the point balance; it makes way for the fever countdown.
class GameMessageLabel : public BaseLabelInfo {
public:
    static constexpr int FONT_SIZE = 28;
    static constexpr engine::Color3B TEXT_COLOR{92, 64, 44};

    static GameMessageLabel* create();
    bool init() override;

    void updateInfo(int value) override {}
    void updateInfo(const std::string& text) override;

    void updateGame(float seconds);
};

} // namespace game
