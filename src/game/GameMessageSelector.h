#pragma once

#include "base/Actor.h"

#include <array>
#include <string>

namespace game {

// Picks one hint for the message line each time the home screen is built.
class GameMessageSelector : public Actor {
public:
    static constexpr std::array<const char*, 5> MESSAGE_ARRAY{
        "ハムレベルを上げるといいことが...", "一日に何回かFEVERTIMEがあるぞ。",
        "星打ち上げで、カメラ解放があるかも。", "ハムちゃんは名産品を食べるぞ。",
        "カメラが解放でハムちゃんも増えるぞ。"};

    static GameMessageSelector* create();
    bool init() override;

    // One of MESSAGE_ARRAY, drawn with equal chances.
    std::string selectSentence() const;
    // The index a unit random number r in [0, 1) selects.
    static int selectIndex(double r);

    void updateGame(float seconds);
};

} // namespace game
