#pragma once

namespace data {

// Tutorial screen (scene 12).
// The value is both the actor's own tag and its child tag on the scene layer.
class TutorialTag {
public:
    static constexpr int TUTORIAL_CLASS_CREATOR = 1200;
    static constexpr int TUTORIAL_CLASS_CREATOR_SCROLL = 1201;
    static constexpr int TUTORIAL_CLASS_FACTORY = 1210;
    static constexpr int TUTORIAL_CLASS_MANAGER_SCROLL = 1211;
    static constexpr int TUTORIAL_CLASS_ADD_DATA = 1212;
    static constexpr int TUTORIAL_CLASS_CONTENT = 1213;
    static constexpr int TUTORIAL_CLASS_BUTTON_CLOSE = 1220;
};

} // namespace data
