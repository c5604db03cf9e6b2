/*
 * Checks what bootSetUp leaves in the settings store on a first launch, on a later one, and over
 * saves with an older version or none. Tests put a state in place through WriteSaveData, run
 * bootSetUp and compare the stored entries or read them back. Three groups of keys behave
 * differently: progress is kept, missing values get their set-up value, and the every-start keys
 * are put back on each launch. The clock is faked because the set-up stores the current time as
 * the pause time.
 */
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "lib/BootSetUp.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SaveDataStore.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/WriteSaveData.h"

#include "engine/Clock.h"
#include "engine/Ref.h"

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

namespace {

using Entry = engine::SettingsStore::Entry;
using Type = engine::SettingsStore::Type;

// A fixed launch time lets the first-launch test compare PauseTime with an exact number.
constexpr std::time_t LAUNCH = 1767225600; // 2026-01-01 00:00:00 UTC

class InitData : public SaveDataStore {
protected:
    // The clock is faked after the base fixture is ready and before a test calls bootSetUp, which
    // reads the time.
    void SetUp() override {
        SaveDataStore::SetUp();
        engine::clock::setFakeNow(LAUNCH);
    }
    void TearDown() override {
        // The fake clock is shared engine state and would otherwise carry over into later tests.
        engine::clock::useSystemClock();
        SaveDataStore::TearDown();
    }
};

// After a first launch the store holds exactly the set-up values that are not the type's zero:
// zero values written to absent keys store nothing.
TEST_F(InitData, FirstLaunchStoresTheSetUpValues) {
    bootSetUp();
    // The whole list is compared, so an extra key fails as surely as a missing one. Entries come
    // back sorted by key, in character order (StarSize before StartLevel), and a new set-up value
    // has to be added at its sorted place.
    std::vector<Entry> expected = {
        {"CameraInHamster_0", Type::Int, "-999"},
        {"CameraInHamster_1", Type::Int, "-999"},
        {"CameraInHamster_2", Type::Int, "-999"},
        {"CameraInHamster_3", Type::Int, "-999"},
        {"CameraInHamster_4", Type::Int, "-999"},
        {"CameraInHamster_5", Type::Int, "-999"},
        {"FeverStartTime", Type::Int, "-999"},
        {"HamsterLevel_0", Type::Int, "1"},
        {"HamsterLevel_1", Type::Int, "1"},
        {"HamsterLevel_2", Type::Int, "1"},
        {"HamsterLevel_3", Type::Int, "1"},
        {"HamsterLevel_4", Type::Int, "1"},
        {"HamsterOpenNum", Type::Int, "2"},
        {"InterstitialCount", Type::Int, "4"},
        {"MyVersionInfo", Type::Int, "100"},
        {"OpenCameraNum", Type::Int, "2"},
        {"OpenDifficulty", Type::Int, "1"},
        {"PauseTime", Type::Int, std::to_string(LAUNCH)},
        {"PushObserver", Type::Bool, "true"},
        {"SelectDifficulty", Type::Int, "1"},
        {"Sound", Type::Bool, "true"},
        {"StarGrowNow", Type::Int, "-999"},
        {"StarSize", Type::Float, "0.1"},
        {"StartLevel", Type::Int, "1"},
    };
    EXPECT_EQ(store().entries(), expected);
    auto* read = lib::SingletonReadSaveData::getInstance();
    // No StarOpen entry is in the list above, so these reads also show that an absent key counts
    // as a closed star.
    for (int star = 1; star <= 30; ++star) {
        EXPECT_FALSE(read->readBoolData(data::DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, star));
    }
}

// A second launch changes no progress, and puts the every-start keys back.
TEST_F(InitData, SecondLaunchResetsOnlyTheEveryStartKeys) {
    bootSetUp();
    lib::WriteSaveData play;
    using data::DataKey;
    // Each value differs from the one the set-up would write, for example 4 open cameras against 2
    // and sound off against on. A second set-up that overwrote progress would therefore show.
    play.writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER, 5000);
    play.writeIntegerData(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, 6, 2);
    play.writeBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, true, 3);
    play.writeFloatData(DataKey::DATAKEY_FLOAT_SIZE_STAR, 2.0f);
    play.writeIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN, 4);
    play.writeBoolData(data::CommonDataKey::DATAKEY_BOOL_SOUND, false);
    // Every-start state as a session leaves it.
    play.writeIntegerData(DataKey::DATAKEY_INTERSTITIAL_COUNT, 1);
    play.writeIntegerData(DataKey::DATAKEY_INT_GROW_PAGE, 3);
    play.writeIntegerData(DataKey::DATAKEY_INT_ALBUM_PAGE, 1);
    play.writeIntegerData(DataKey::DATAKEY_INT_BOX_STAR, 2);
    // Pointers let the list refer to the key constants without copying them. All nine flags are
    // set to true because their reset value is false and could not be told apart from an untouched
    // flag.
    for (const std::string* key :
         {&DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP,
          &DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP, &DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN,
          &DataKey::DATAKEY_BOOL_EYECATCH_FEVER, &DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS,
          &DataKey::DATAKEY_BOOL_LIVECAMERA_POP, &DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START,
          &DataKey::DATAKEY_BOOL_ENDING_HAMSTER, &DataKey::DATAKEY_BOOL_ENDING_PANEL}) {
        play.writeBoolData(*key, true);
    }
    play.writeStringData(data::CommonDataKey::DATAKEY_STR_RESUME_BGM_NAME, "bgm_star");
    // Taken after the last write of the session and before the second launch, as the reference for
    // what must survive.
    const std::vector<Entry> progress = store().entries();

    // An hour later, so that a pause time written again would read LAUNCH + 3600 and fail the
    // comparison at the end.
    engine::clock::setFakeNow(LAUNCH + 3600);
    bootSetUp();

    // Spelled as the stored key names, because the loop at the end matches them against the keys
    // of the entries.
    const std::vector<std::string> everyStartInts = {"GrowPage", "AlbumPage", "StarBoxIndex"};
    const std::vector<std::string> everyStartBools = {"GrowLevelupEyecatch",
                                                      "StarLevelupEyecatch",
                                                      "CameraOpenEyecatch",
                                                      "FeverEyecatch",
                                                      "StarStory3SuccessEyecatch",
                                                      "CameraIsPopScene",
                                                      "FeverEyecatchStart",
                                                      "EndingHamster",
                                                      "EndingPanel"};
    auto* read = lib::SingletonReadSaveData::getInstance();
    // Checked apart from the other integers since it returns to 4, not to 0: the session left it
    // at 1.
    EXPECT_EQ(read->readIntegerData("InterstitialCount"), 4);
    EXPECT_EQ(read->readStringData("ResumeBGMName"), "");
    for (const std::string& key : everyStartInts) {
        EXPECT_EQ(read->readIntegerData(key), 0) << key;
    }
    for (const std::string& key : everyStartBools) {
        EXPECT_FALSE(read->readBoolData(key)) << key;
    }
    std::vector<std::string> everyStart = everyStartInts;
    everyStart.insert(everyStart.end(), everyStartBools.begin(), everyStartBools.end());
    everyStart.push_back("InterstitialCount");
    everyStart.push_back("ResumeBGMName");
    // Everything else is exactly as the session left it, the pause time included.
    for (const Entry& before : progress) {
        // Keys that are reset on purpose were checked above and would differ from the snapshot
        // here.
        if (std::find(everyStart.begin(), everyStart.end(), before.key) != everyStart.end()) {
            continue;
        }
        // Compares key, type and value together, so a key that was dropped or stored under another
        // type fails as well.
        EXPECT_EQ(entry(before.key), before) << before.key;
    }
}

// The save is at version 10, below the current 100. The set-up then skips the step for the common
// values and runs the one that creates the game's own keys.
TEST_F(InitData, StoredVersion10RunsOnlyTheGameStep) {
    lib::WriteSaveData earlier;
    earlier.writeIntegerData(data::CommonDataKey::DATAKEY_INT_VERSION, 10);
    // These four differ from what a first launch leaves: sound and notifications on, the pause
    // time equal to LAUNCH, and a play time of zero. If the common step ran again, the checks
    // below would notice.
    earlier.writeBoolData(data::CommonDataKey::DATAKEY_BOOL_SOUND, false);
    earlier.writeBoolData(data::CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, false);
    earlier.writeIntegerData(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, 12345);
    earlier.writeFloatData(data::CommonDataKey::DATAKEY_FLOAT_PLAY_TIME, 77.5f);

    bootSetUp();

    auto* read = lib::SingletonReadSaveData::getInstance();
    EXPECT_FALSE(read->readBoolData("Sound"));
    EXPECT_FALSE(read->readBoolData("PushObserver"));
    EXPECT_EQ(read->readIntegerData("PauseTime"), 12345);
    EXPECT_EQ(read->readFloatData("TotalPlayTime"), 77.5f);
    // From here on the values come from the game step, which also raises the stored version from
    // 10 to 100.
    EXPECT_EQ(read->readIntegerData("MyVersionInfo"), 100);
    EXPECT_EQ(read->readIntegerData("HamsterOpenNum"), 2);
    EXPECT_EQ(read->readIntegerData("HamsterLevel_4"), 1);
    EXPECT_EQ(read->readFloatData("StarSize"), 0.1f);
    EXPECT_EQ(read->readIntegerData("CameraInHamster_5"), -999);
}

// Opened stars are progress: a save that holds them without a version keeps every one, and the
// set-up adds no star key of its own (its stars are numbered from 1 and set up as false).
TEST_F(InitData, StarOpenKeysOfASaveWithoutAVersionAreKept) {
    lib::WriteSaveData seed;
    // Goes one past each end of the numbered stars, 1 to 30, so that keys 0 and 31, which the
    // set-up does not know, are shown to be kept too.
    for (int star = 0; star <= 31; ++star) {
        seed.writeBoolData("StarOpen", true, star);
    }
    bootSetUp();
    auto* read = lib::SingletonReadSaveData::getInstance();
    for (int star = 0; star <= 31; ++star) {
        EXPECT_TRUE(read->readBoolData("StarOpen", star)) << star;
    }
    EXPECT_EQ(read->readIntegerData("MyVersionInfo"), 100);
}

TEST_F(InitData, ACurrentStoreCommitsOnlyWhatASessionChanged) {
    bootSetUp();
    // Counted after the first set-up, whose own commits are not the point. In the second run the
    // version is current and the every-start keys already hold their values, so nothing changes
    // and no commit may follow.
    const auto commits = store().commitCount();
    bootSetUp();
    EXPECT_EQ(store().commitCount(), commits);
}

} // namespace
