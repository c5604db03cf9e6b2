#pragma once

namespace data {

// Option screen (scene 11).
// The value is both the actor's own tag and its child tag on the scene layer.
class OptionTag {
public:
    static constexpr int OPTION_CLASS_CREATOR_BUTTON = 1101;
    static constexpr int OPTION_CLASS_BUTTON_CLOSE = 1110;
    static constexpr int OPTION_CLASS_BUTTON_REVIEW = 1111;
    static constexpr int OPTION_CLASS_BUTTON_NORAPI_AD = 1112;
    static constexpr int OPTION_CLASS_BUTTON_OBSERVER = 1113;
    static constexpr int OPTION_CLASS_BUTTON_SOUND = 1114;
    static constexpr int OPTION_CLASS_BUTTON_LANGUAGE = 1115;
};

} // namespace data
