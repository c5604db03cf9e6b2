#pragma once

namespace data {

// Idle-harvest screen (scene 10).
// The value is both the actor's own tag and its child tag on the scene layer.
class NeglectTag {
public:
    static constexpr int NEGLECT_CLASS_CREATOR = 1000;
    static constexpr int NEGLECT_CLASS_CREATOR_SCROLL = 1001;
    static constexpr int NEGLECT_CLASS_CREATOR_BUTTON = 1002;
    static constexpr int NEGLECT_CLASS_MANAGER_SCROLL = 1100;
    static constexpr int NEGLECT_CLASS_FACTORY = 1101;
    static constexpr int NEGLECT_CLASS_ADD_DATA = 1102;
    static constexpr int NEGLECT_CLASS_CONTENT = 1103;
    static constexpr int NEGLECT_CLASS_BAR = 1105;
    static constexpr int NEGLECT_CLASS_BUTTON_RECEIVE = 1110;
    static constexpr int NEGLECT_CLASS_BUTTON_CLOSE = 1111;
    static constexpr int NEGLECT_CLASS_LABEL_NUM = 1120;
    static constexpr int NEGLECT_CLASS_LABEL_POINT = 1121;
    static constexpr int NEGLECT_CLASS_LABEL_ALLPOINT = 1122;
    static constexpr int NEGLECT_CLASS_PANEL_CLOSE = 1130;
};

} // namespace data
