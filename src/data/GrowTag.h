/*
 * Numbers the grow screen's creators and actors so that they can be looked up as children of the
 * scene. The constants have no behaviour of their own; each value has to stay different from the
 * others in the class, since the number is what a lookup compares.
 */
#pragma once

namespace data {

// Grow screen (scene 4).
// The value is both the actor's own tag and its child tag on the scene layer.
class GrowTag {
public:
    static constexpr int GROW_CLASS_CREATOR = 200;
    static constexpr int GROW_CLASS_CREATOR_BUTTON = 201;
    static constexpr int GROW_CLASS_CREATOR_LABEL = 202;
    static constexpr int GROW_CLASS_CREATOR_EYECATCH = 203;
    // Actors follow the creators in blocks of ten: buttons from 220, labels from 230, eyecatch
    // parts from 240, effects from 250.
    static constexpr int GROW_CLASS_HAMSTER = 210;
    static constexpr int GROW_CLASS_BAR_LEVEL = 211;
    static constexpr int GROW_CLASS_BUTTON_LEVELUP = 220;
    static constexpr int GROW_CLASS_BUTTON_NEXT = 221;
    static constexpr int GROW_CLASS_BUTTON_PREV = 222;
    static constexpr int GROW_CLASS_BUTTON_ALBUM = 223;
    static constexpr int GROW_CLASS_LABEL_NAME = 230;
    static constexpr int GROW_CLASS_LABEL_STAR = 231;
    static constexpr int GROW_CLASS_LABEL_LEVEL = 232;
    static constexpr int GROW_CLASS_LABEL_REMAIN_EXP = 233;
    static constexpr int GROW_CLASS_EYECATCH_LABEL_LEVEL = 240;
    static constexpr int GROW_CLASS_EYECATCH_LEVELUP = 241;
    static constexpr int GROW_CLASS_EYECATCH_LABEL_BONUS = 242;
    static constexpr int GROW_CLASS_EFFECT_ABSORB_FACTORY = 250;
    static constexpr int GROW_CLASS_EFFECT_SHINE_BACK = 251;
};

} // namespace data
