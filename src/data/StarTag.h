/*
 * Holds the tags for one screen and the star box shown with it, all between 400 and 443 and all
 * distinct, so both sets of actors can sit on the same layer. The numbers have gaps, so they
 * cannot be walked as a continuous range.
 */
#pragma once

namespace data {

// Star screen (scene 5) and its star box.
// The value is both the actor's own tag and its child tag on the scene layer.
class StarTag {
public:
    // The base does not follow from the scene number: this is scene 5 and starts at 400, while the
    // harvest screen is scene 3 from 100 and the staff roll is scene 14 from 1400.
    static constexpr int STAR_CLASS_CREATOR = 400;
    static constexpr int STAR_CLASS_CREATOR_BUTTON = 401;
    static constexpr int STAR_CLASS_CREATOR_LABEL = 402;
    static constexpr int STAR_CLASS_CREATOR_EFFECT = 404;
    static constexpr int STAR_CLASS_CONTENT = 410;
    static constexpr int STAR_CLASS_EYECATCH_LEVEL = 411;
    static constexpr int STAR_CLASS_EYECATCH_CAMERA = 412;
    static constexpr int STAR_CLASS_BUTTON_LEVELUP = 413;
    static constexpr int STAR_CLASS_BUTTON_NEXT = 414;
    static constexpr int STAR_CLASS_BUTTON_PREV = 415;
    static constexpr int STAR_CLASS_BAR_LEVEL = 416;
    static constexpr int STAR_CLASS_NEXT_GROW_SELECT = 417;
    static constexpr int STAR_CLASS_LABEL_LEVEL = 420;
    static constexpr int STAR_CLASS_LABEL_REMAIN = 421;
    static constexpr int STAR_CLASS_LABEL_SIZE = 422;
    static constexpr int STAR_CLASS_LABEL_POINT = 423;
    static constexpr int STAR_CLASS_NAME = 424;
    static constexpr int STAR_CLASS_EYECATCH_LABEL_BONUS = 425;
    static constexpr int STAR_CLASS_EYECATCH_LABEL_PLACE = 426;
    // Separate from STAR_CLASS_LABEL_LEVEL at 420, so a lookup for one level label cannot return
    // the other when both are on the layer.
    static constexpr int STAR_CLASS_EYECATCH_LABEL_LEVEL = 427;
    static constexpr int STAR_CLASS_BOX_MANAGER = 434;
    static constexpr int STAR_CLASS_BOX_CONTENT = 435;
    static constexpr int STAR_CLASS_BOX_PROFILE = 436;
    static constexpr int STAR_CLASS_BOX_PAGE = 437;
    static constexpr int STAR_CLASS_EFFECT_BACK_LIGHT = 442;
    static constexpr int STAR_CLASS_EFFECT_ABSORB_FACTORY = 443;
};

} // namespace data
