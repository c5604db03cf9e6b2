#pragma once

namespace data {

// Ending (scene 13).
// The value is both the actor's own tag and its child tag on the scene layer.
class EndingTag {
public:
    static constexpr int ENDING_CLASS_CREATOR = 1300;
    static constexpr int ENDING_CLASS_CREATOR_HAMSTER = 1301;
    static constexpr int ENDING_CLASS_CREATOR_PANEL = 1302;
    static constexpr int ENDING_CLASS_HAMSTER_ADD_DATA = 1311;
    static constexpr int ENDING_CLASS_HAMSTER_MANAGER = 1312;
    static constexpr int ENDING_CLASS_HAMSTER_FACTORY = 1313;
    static constexpr int ENDING_CLASS_PANEL = 1320;
    static constexpr int ENDING_CLASS_PANEL_ADD_DATA = 1321;
    static constexpr int ENDING_CLASS_PANEL_MANAGER = 1322;
    static constexpr int ENDING_CLASS_PANEL_FACTORY = 1323;
    static constexpr int ENDING_CLASS_HAMSTER = 1330;
};

} // namespace data
