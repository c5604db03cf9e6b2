#pragma once

namespace data {

// The common bar of screen buttons shared by the home, grow and star screens.
// The value is both the actor's own tag and its child tag on the scene layer.
class CommonGameTag {
public:
    static constexpr int COMMON_CLASS_CREATOR = 300;
    static constexpr int COMMON_CLASS_BAR_GAME_BUTTON = 320;
    static constexpr int COMMON_CLASS_BAR_GROW_BUTTON = 321;
    static constexpr int COMMON_CLASS_BAR_STAR_BUTTON = 322;
    static constexpr int COMMON_CLASS_BAR_MOREAPPS_BUTTON = 323;
    static constexpr int COMMON_CLASS_LABEL_NEGLECT = 324;
};

} // namespace data
