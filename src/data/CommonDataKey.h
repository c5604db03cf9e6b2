#pragma once

#include <string>

namespace data {

// Stored-settings keys of the framework (sound, notifications, play time, save-data version).
class CommonDataKey {
public:
    // Save-data layout version: absent before the first start, 10 after the framework set-up,
    // 100 after the game set-up.
    inline static const std::string DATAKEY_INT_VERSION = "MyVersionInfo";
    inline static const std::string DATAKEY_BOOL_SOUND = "Sound";
    // Music (name without extension) to restart on return to the foreground.
    inline static const std::string DATAKEY_STR_RESUME_BGM_NAME = "ResumeBGMName";
    inline static const std::string DATAKEY_BOOL_REVIEW_END = "ReviewEnd";
    inline static const std::string DATAKEY_BOOL_PUSH_OBSERVER = "PushObserver";
    inline static const std::string DATAKEY_FLOAT_PLAY_TIME = "TotalPlayTime";
    inline static const std::string DATAKEY_INT_TOTAL_PLAY_NUM = "TotalPlayNum";
    // Wall-clock second at which the player last left the home screen or the app.
    inline static const std::string DATAKEY_INT_PAUSE_TIME = "PauseTime";
    // The same stored key as DataKey::DATAKEY_INTERSTITIAL_COUNT; the game uses that one.
    inline static const std::string DATAKEY_INTERSTITIAL_COUNT = "InterstitialCount";
};

} // namespace data
