/*
 * Gives fixed integer tags to the home screen's creators and actors, so that one can be found
 * among the scene's children by number instead of through a stored pointer. Nothing runs here; the
 * constants are compile-time values. No number occurs twice in the class, and a new one has to
 * keep that, because a lookup by tag alone cannot tell two children with the same number apart.
 */
#pragma once

namespace data {

// Home screen (scene 2): creators from 600, actors from 10000.
// The value is both the actor's own tag and its child tag on the scene layer.
class GameTag {
public:
    // Creators stay in the 600s, apart from the 800s that the data actors use on a scene.
    static constexpr int GAME_CLASS_CREATOR = 600;
    static constexpr int GAME_CLASS_CREATOR_LIVECAMERA = 601;
    static constexpr int GAME_CLASS_CREATOR_FEVER = 603;
    static constexpr int GAME_CLASS_CREATOR_ADMOVIE = 604;
    // Numbers rise with gaps, such as 10003 to 10010, so a tag can be added without renumbering
    // others.
    static constexpr int GAME_CLASS_LIVECAMERA_MANAGER = 10000;
    static constexpr int GAME_CLASS_LIVECAMERA_FACTORY = 10001;
    static constexpr int GAME_CLASS_LIVECAMERA_BUTTON = 10002;
    static constexpr int GAME_CLASS_LIVECAMERA_ADDDATA = 10003;
    static constexpr int GAME_CLASS_INFO_POINT_STAR = 10010;
    static constexpr int GAME_CLASS_INFO_FEVER_SPRITE = 10013;
    static constexpr int GAME_CLASS_INFO_FEVER_MINUTS = 10014;
    static constexpr int GAME_CLASS_INFO_FEVER_SECOND = 10015;
    static constexpr int GAME_CLASS_INFO_POINT_STAR_ADD = 10016;
    static constexpr int GAME_CLASS_FEVER_TURNOFF = 10020;
    static constexpr int GAME_CLASS_EYECATCH_FEVER = 10021;
    static constexpr int GAME_CLASS_FEVER_ANIME = 10022;
    static constexpr int GAME_CLASS_FEVER_SHINE = 10023;
    static constexpr int GAME_CLASS_NEGLECT_FOOD = 10024;
    static constexpr int GAME_CLASS_FEVER_TIME = 10025;
    static constexpr int GAME_CLASS_BUTTON_TUTORIAL = 10030;
    static constexpr int GAME_CLASS_BUTTON_OPTION = 10031;
    static constexpr int GAME_CLASS_BUTTON_ADMOVIE = 10032;
    static constexpr int GAME_CLASS_MESSAGE_SELECTOR = 10040;
    static constexpr int GAME_CLASS_LABEL_MESSAGE = 10041;
    static constexpr int GAME_CLASS_ADMOVIE = 10050;
    static constexpr int GAME_CLASS_ADMOVIE_BUTTON_CLOSE = 10051;
    static constexpr int GAME_CLASS_ADMOVIE_BUTTON_SEE = 10052;
    static constexpr int GAME_CLASS_ADMOVIE_POINT = 10053;
};

} // namespace data
