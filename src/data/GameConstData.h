#pragma once

#include <array>

namespace data {

// Game rules compiled into the app.
class GameConstData {
public:
    static constexpr int HAMSTER_MAX_KIND = 5;
    static constexpr int MAX_HAMSTER_LEVEL = 10;
    static constexpr int GAME_CAMERA_NUM = 6;
    static constexpr int MAX_CAMERA_NUM = 6;
    // Largest count of one food kind gathered while the player is away.
    static constexpr int MAX_NEGLECT = 50;
    static constexpr int MAX_STAR_LEVEL = 10;
    // Largest point balance; additions stop there instead of overflowing.
    static constexpr int MAX_TOTAL_POINT = 999999999;
    // Stars are numbered 1 to MAX_STAR_NUM.
    static constexpr int MAX_STAR_NUM = 30;
    static constexpr float STAR_SCALE = 0.1f;
    static constexpr float MAX_STAR_SCALE = 5.0f;
    static constexpr int STAR_BOX_INTO_NUM = 5;
    // Height of the information band at the top of the home screen.
    static constexpr float INFO_HEIGHT = 120.0f;
    // The two fever hours of the day, local time.
    static constexpr std::array<int, 2> RELATIVE_TIME{12, 20};
    // Numbers of opened stars at which one more camera opens; -1 ends the list.
    static constexpr std::array<int, 5> CAMERA_LEVEL_OPEN{2, 5, 10, 18, -1};

    static constexpr const char* FONT_DEFAULT = "PixelMplus12-Bold.ttf";
    static constexpr const char* FONT_DOT = "PixelMplus12-Bold.ttf";
    static constexpr const char* FONT_POP = "07LightNovelPOP.ttf";
};

} // namespace data
