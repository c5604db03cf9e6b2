#pragma once

#include "data/CommonDataKey.h"

#include <string>

namespace data {

// Stored-settings keys of the game. The infix of a name gives the stored type (_INT_, _FLOAT_,
// _BOOL_, _STR_); _MULTI_ keys are base keys that are always used with an index, stored as
// key + "_" + index. Defined inline so that they are ready before any other global of a file that
// includes this header is initialised.
class DataKey {
public:
    inline static const std::string DATAKEY_INT_DIFFICULTY_OPEN = "OpenDifficulty";
    inline static const std::string DATAKEY_INT_DIFFICULTY_SELECT = "SelectDifficulty";
    // Camera kind order: 0 djunga, 1 golden, 2 roboro, 3 canbel, 4 black.
    inline static const std::string DATAKEY_INT_LIVECAMERA_KIND = "LiveCameraKind";
    // Indexed by hamster kind 0..4 (accessor order); clamped to 1..MAX_HAMSTER_LEVEL.
    inline static const std::string DATAKEY_INT_MULTI_LEVEL_HAMSTER = "HamsterLevel";
    inline static const std::string DATAKEY_INT_MULTI_EXP_HAMSTER = "HamsterExp";
    inline static const std::string DATAKEY_INT_MULTI_NEGLECT_HAMSTER = "HamsterNeglectNum";
    // Clamped to 1..HAMSTER_MAX_KIND.
    inline static const std::string DATAKEY_INT_OPEN_HAMSTER_NUM = "HamsterOpenNum";
    inline static const std::string DATAKEY_INT_HAMSTER_CATCH_NUM = "HamsterCatchNum";
    inline static const std::string DATAKEY_INT_LEVEL_STAR = "StartLevel";
    inline static const std::string DATAKEY_INT_EXP_STAR = "StartExp";
    // Clamped to 0..MAX_STAR_SCALE.
    inline static const std::string DATAKEY_FLOAT_SIZE_STAR = "StarSize";
    inline static const std::string DATAKEY_INT_BOX_STAR = "StarBoxIndex";
    inline static const std::string DATAKEY_INT_GROW_STAR = "StarGrowNow";
    inline static const std::string DATAKEY_BOOL_STAR_ANIMATION = "StarAnimation";
    // Indexed by star number 1..30.
    inline static const std::string DATAKEY_BOOL_MULTI_OPEN_STAR = "StarOpen";
    inline static const std::string DATAKEY_INT_POINT_HAMSTER = "HamsterPoint";
    inline static const std::string DATAKEY_INT_POINT_HAMSTER_ADD = "HamsterPointAdd";
    inline static const std::string DATAKEY_BOOL_FEVER = "FeverTime";
    inline static const std::string DATAKEY_BOOL_FEVER_EYECATCH_START = "FeverEyecatchStart";
    inline static const std::string DATAKEY_INT_FEVER_START_TIME = "FeverStartTime";
    inline static const std::string DATAKEY_INT_GROW_PAGE = "GrowPage";
    inline static const std::string DATAKEY_INT_ALBUM_PAGE = "AlbumPage";
    inline static const std::string DATAKEY_INT_CAMERA_OPEN = "OpenCameraNum";
    // Indexed by camera 0..5.
    inline static const std::string DATAKEY_FLOAT_MULTI_CAMERA_SEC = "CameraSec";
    inline static const std::string DATAKEY_INT_MULTI_CAMERA_HAMSTER = "CameraInHamster";
    inline static const std::string DATAKEY_BOOL_LIVECAMERA_POP = "CameraIsPopScene";
    inline static const std::string DATAKEY_BOOL_EYECATCH_GROW_LEVELUP = "GrowLevelupEyecatch";
    inline static const std::string DATAKEY_BOOL_EYECATCH_STAR_LEVELUP = "StarLevelupEyecatch";
    inline static const std::string DATAKEY_BOOL_EYECATCH_CAMERA_OPEN = "CameraOpenEyecatch";
    inline static const std::string DATAKEY_BOOL_EYECATCH_FEVER = "FeverEyecatch";
    inline static const std::string DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS =
        "StarStory3SuccessEyecatch";
    inline static const std::string DATAKEY_BOOL_TUTORIAL_START = "TutorialStart";
    inline static const std::string DATAKEY_BOOL_ENDING_HAMSTER = "EndingHamster";
    inline static const std::string DATAKEY_BOOL_ENDING_PANEL = "EndingPanel";
    inline static const std::string DATAKEY_BOOL_ENDING_END = "EndingEnd";
    inline static const std::string DATAKEY_BOOL_ADMOVIE_PUSH = "AdMoviePush";
    // An int.
    inline static const std::string DATAKEY_INTERSTITIAL_COUNT = "InterstitialCount";
};

} // namespace data
