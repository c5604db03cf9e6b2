/*
 * Numbers the actors of three scenes out of one shared range, 900 to 952, with no value used
 * twice. The prefix tells the scenes apart where a role repeats, and a new entry needs a number
 * that is free across all three groups.
 */
#pragma once

namespace data {

// The three star-story scenes (7, 8, 9).
// The value is both the actor's own tag and its child tag on the scene layer.
class StarStoryTag {
public:
    static constexpr int STARSTORY_CLASS_CREATOR = 900;
    static constexpr int STARSTORY_CLASS_CREATOR_EFFECT = 901;
    static constexpr int STARSTORY2_CLASS_CREATOR = 902;
    static constexpr int STARSTORY3_CLASS_CREATOR = 903;
    static constexpr int STARSTORY3_CLASS_CREATOR_EYECATCH = 904;
    static constexpr int STARSTORY3_CLASS_CREATOR_REVIEW = 905;
    static constexpr int STARSTORY_CLASS_BACK_LAB = 910;
    static constexpr int STARSTORY_CLASS_BACK_EARTH = 911;
    // Matching roles sit side by side in story order: the fire contents are 920, 921 and 922, and
    // the fire-line shines are 931, 932 and 933. The shines begin at 931 because 930 is the line
    // effect, so the last digit of a tag does not give the story number.
    static constexpr int STARSTORY_CLASS_CONTENT_FIRE = 920;
    static constexpr int STARSTORY2_CLASS_CONTENT_FIRE = 921;
    static constexpr int STARSTORY3_CLASS_CONTENT_FIRE = 922;
    static constexpr int STARSTORY_CLASS_EFFECT_LINE = 930;
    static constexpr int STARSTORY_CLASS_EFFECT_SHINE_FIRELINE = 931;
    static constexpr int STARSTORY2_CLASS_EFFECT_SHINE_FIRELINE = 932;
    static constexpr int STARSTORY3_CLASS_EFFECT_SHINE_FIRELINE = 933;
    static constexpr int STARSTORY3_CLASS_EFFECT_SHINE_FIRECIRCLE = 934;
    static constexpr int STARSTORY3_CLASS_EFFECT_CIRCLE = 935;
    static constexpr int STARSTORY3_CLASS_EYECATCH_SUCCESS = 940;
    static constexpr int STARSTORY3_CLASS_EYECATCH_CAMERA = 941;
    static constexpr int STARSTORY3_CLASS_LABEL_BONUS = 942;
    static constexpr int STARSTORY3_CLASS_PANEL_SUCCESS = 943;
    static constexpr int STARSTORY3_CLASS_REVIEW_PANEL = 950;
    static constexpr int STARSTORY3_CLASS_BUTTON_REVIEW = 951;
    static constexpr int STARSTORY3_CLASS_BUTTON_REVIEW_CANCEL = 952;
};

} // namespace data
