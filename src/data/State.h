/*
 * Defines the values of the flow state, which drives the screens, and the drawing layers. A
 * screen's decade begins with its create phase at +0 and its load phase at +1, followed by the
 * phases in which it runs. Dividing by 10 gives the decade, so 45 / 10 = 4 is the star screen, and
 * a screen has room for ten phases. The class stores no current state; it only names the values
 * that actors compare against.
 */
#pragma once

namespace data {

// The one global flow state names the screen and its phase; one decade per screen. Every actor
// lists the states it acts in, so changing the state switches a screen's behaviour on and off.
// The VIEW_ values are the z-orders children are added with.
class State {
public:
    // 0 is a real phase, so a zero-initialised state reads as this one and cannot mean "no state".
    static constexpr int FLOW_LOGO_CREATE_CLASS = 0;
    static constexpr int FLOW_LOGO_LOAD = 1;
    static constexpr int FLOW_LOGO_START = 2;

    static constexpr int FLOW_GAME_CREATE_CLASS = 10;
    static constexpr int FLOW_GAME_LOAD = 11;
    static constexpr int FLOW_GAME_START = 12;
    static constexpr int FLOW_GAME_FEVER = 13;
    static constexpr int FLOW_GAME_ADMOVIE = 14;

    static constexpr int FLOW_HARVEST_CREATE_CLASS = 20;
    static constexpr int FLOW_HARVEST_LOAD = 21;
    // The harvest screen is the exception to +2 being the start phase: the choice comes at 22 and
    // START is 23. Code that adds 2 to a create phase to reach START would land on the choice
    // here.
    static constexpr int FLOW_HARVEST_CHOISE = 22;
    static constexpr int FLOW_HARVEST_START = 23;

    static constexpr int FLOW_GROW_CREATE_CLASS = 30;
    static constexpr int FLOW_GROW_LOAD = 31;
    static constexpr int FLOW_GROW_START = 32;
    static constexpr int FLOW_GROW_LEVELUP = 33;

    // The fullest decade, with phases 40 to 47, which leaves 48 and 49 before the album's values
    // begin.
    static constexpr int FLOW_STAR_CREATE_CLASS = 40;
    static constexpr int FLOW_STAR_LOAD = 41;
    static constexpr int FLOW_STAR_START = 42;
    static constexpr int FLOW_STAR_LEVELUP = 43;
    static constexpr int FLOW_STAR_CAMERA = 44;
    static constexpr int FLOW_STAR_MAIL = 45;
    static constexpr int FLOW_STAR_CHANGEBOX = 46;
    static constexpr int FLOW_STAR_SELECT = 47;

    static constexpr int FLOW_ALBUM_CREATE_CLASS = 50;
    static constexpr int FLOW_ALBUM_LOAD = 51;
    static constexpr int FLOW_ALBUM_START = 52;
    static constexpr int FLOW_ALBUM_VIEW = 53;

    static constexpr int FLOW_STARSTORY_CREATE_CLASS = 60;
    static constexpr int FLOW_STARSTORY_LOAD = 61;
    static constexpr int FLOW_STARSTORY_START = 62;

    static constexpr int FLOW_STARSTORY2_CREATE_CLASS = 70;
    static constexpr int FLOW_STARSTORY2_LOAD = 71;
    static constexpr int FLOW_STARSTORY2_START = 72;

    static constexpr int FLOW_STARSTORY3_CREATE_CLASS = 80;
    static constexpr int FLOW_STARSTORY3_LOAD = 81;
    static constexpr int FLOW_STARSTORY3_START = 82;
    static constexpr int FLOW_STARSTORY3_EYECATCH = 83;
    static constexpr int FLOW_STARSTORY3_EYECATCH_CAMERA = 84;
    static constexpr int FLOW_STARSTORY3_REVIEW = 85;
    static constexpr int FLOW_STARSTORY3_PANEL = 86;

    static constexpr int FLOW_NEGLECTHARVEST_CREATE_CLASS = 90;
    static constexpr int FLOW_NEGLECTHARVEST_LOAD = 91;
    static constexpr int FLOW_NEGLECTHARVEST_START = 92;
    static constexpr int FLOW_NEGLECTHARVEST_PANEL = 93;

    // The decade is not a scene number. Harvest is decade 2 and scene 3, but the tutorial is
    // decade 10 and scene 12, and the option screen is 11 in both, so no single offset converts
    // one to the other.
    static constexpr int FLOW_TUTORIAL_CREATE_CLASS = 100;
    static constexpr int FLOW_TUTORIAL_LOAD = 101;
    static constexpr int FLOW_TUTORIAL_START = 102;

    static constexpr int FLOW_OPTION_CREATE_CLASS = 110;
    static constexpr int FLOW_OPTION_LOAD = 111;
    static constexpr int FLOW_OPTION_START = 112;

    static constexpr int FLOW_ENDING_CREATE_CLASS = 120;
    static constexpr int FLOW_ENDING_LOAD = 121;
    // The phase in which EndingContentFactory makes its contents, one after another.
    static constexpr int FLOW_ENDING_START = 122;

    static constexpr int FLOW_STAFFROLL_CREATE_CLASS = 130;
    static constexpr int FLOW_STAFFROLL_LOAD = 131;
    static constexpr int FLOW_STAFFROLL_START = 132;

    // These run from back to front and share their type and small values with the flow states:
    // VIEW_BACK and FLOW_LOGO_LOAD are both 1. The compiler will not notice one passed in place of
    // the other.
    static constexpr int VIEW_MOST_BACK = 0;
    static constexpr int VIEW_BACK = 1;
    static constexpr int VIEW_CENTER = 2;
    static constexpr int VIEW_FRONT = 3;
    static constexpr int VIEW_MOST_FRONT = 4;
};

} // namespace data
