/*
 * Writes the game's save values, in two groups with different rules. updateData runs the version
 * step, which sets up lasting progress such as levels, points and stars through SetUpWriter and
 * ends by storing the new version. initData overwrites passing state such as shown pages and
 * pending eyecatch flags without looking at what was stored. A key put in the wrong group would
 * either lose progress or carry stale screen state into the next launch.
 */
#include "data/InitSaveData.h"

#include "data/CommonConstData.h"
#include "data/CommonDataKey.h"
#include "data/ConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/RestartInitData.h"
#include "lib/SaveDataKey.h"
#include "lib/SetUpWriter.h"

#include <limits>

namespace data {

InitSaveData* InitSaveData::create() {
    return engine::createAutoreleased<InitSaveData>();
}

bool InitSaveData::init() {
    if (!Actor::init()) {
        return false;
    }
    // updateVersion100 uses this pointer without a null test, so init fails as a whole when the
    // child cannot be created.
    restartInit_ = RestartInitData::create();
    if (restartInit_ == nullptr) {
        return false;
    }
    addChild(restartInit_);
    return true;
}

void InitSaveData::updateData(int version) {
    updateVersion100(version);
}

void InitSaveData::updateVersion100(int version) {
    // With CURRENT_VERSION at 100, a stored 99 or less goes on and 100 returns at once, so a save
    // that is already set up is not touched.
    if (version > CURRENT_VERSION - 1) {
        return;
    }
    const int none = CommonConstData::INIT_VALUE_INT;
    constexpr int most = std::numeric_limits<int>::max();
    lib::SetUpWriter set(*this, ConstData::INIT_DEBUG != 0);
    updateVersion100OnDifficulty();
    restartInit_->initRestartData();
    for (int kind = 0; kind < GameConstData::HAMSTER_MAX_KIND; ++kind) {
        // After the key come the first-start value and then the lowest and highest value allowed:
        // a hamster starts at level 1 and stays within 1..MAX_HAMSTER_LEVEL. SaveKeyRange states
        // bounds for the same keys, so a changed limit has to be carried over there.
        set.setInt(lib::indexedKey(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, kind), 1, 1,
                   GameConstData::MAX_HAMSTER_LEVEL);
        set.setInt(lib::indexedKey(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, kind), 0, 0, most);
        set.setInt(lib::indexedKey(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, kind), 0, 0,
                   GameConstData::MAX_NEGLECT);
    }
    set.setInt(DataKey::DATAKEY_INT_LEVEL_STAR, 1, 1, GameConstData::MAX_STAR_LEVEL);
    set.setInt(DataKey::DATAKEY_INT_EXP_STAR, 0, 0, most);
    set.setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, GameConstData::STAR_SCALE, 0.0f,
                 GameConstData::MAX_STAR_SCALE);
    set.setBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION, false);
    set.setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 0, 0, most);
    set.setInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 0, 0, most);
    set.setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, 2, 2, GameConstData::MAX_CAMERA_NUM);
    // The first-start value and the lower bound differ on purpose here: a new save opens two
    // hamsters, while a stored 1 is still within range.
    set.setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 2, 1, GameConstData::HAMSTER_MAX_KIND);
    for (int camera = 0; camera < GameConstData::GAME_CAMERA_NUM; ++camera) {
        set.setFloat(lib::indexedKey(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC, camera), 0.0f, 0.0f,
                     std::numeric_limits<float>::max());
        // An empty camera stores the none value, which lies outside the kind indexes
        // 0..HAMSTER_MAX_KIND - 1, so a plain range would not admit it.
        set.setIntOrNone(lib::indexedKey(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER, camera), none,
                         0, GameConstData::HAMSTER_MAX_KIND - 1);
    }
    set.setBool(DataKey::DATAKEY_BOOL_FEVER, false);
    // A time in seconds, kept in 64 bits; no bounds are passed for it.
    set.setInt64(DataKey::DATAKEY_INT_FEVER_START_TIME, none);
    set.setIntOrNone(DataKey::DATAKEY_INT_GROW_STAR, none, 1, GameConstData::MAX_STAR_NUM);
    // Stars are numbered from 1.
    for (int star = 1; star <= GameConstData::MAX_STAR_NUM; ++star) {
        set.setBool(lib::indexedKey(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, star), false);
    }
    set.setBool(DataKey::DATAKEY_BOOL_ENDING_END, false);
    set.setBool(DataKey::DATAKEY_BOOL_TUTORIAL_START, false);
    set.setInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM, 0, 0, most);
    set.setBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH, false);
    // The version goes last. If set-up stops before this line, the old number remains and the
    // whole step runs again next time, keeping the values already present.
    writeIntegerData(CommonDataKey::DATAKEY_INT_VERSION, CURRENT_VERSION);
}

void InitSaveData::updateVersion100OnDifficulty() {
    lib::SetUpWriter set(*this, ConstData::INIT_DEBUG != 0);
    // Both bounds are 1, so the only value in range is 1, whatever an older save held.
    set.setInt(DataKey::DATAKEY_INT_DIFFICULTY_OPEN, 1, 1, 1);
    set.setInt(DataKey::DATAKEY_INT_DIFFICULTY_SELECT, 1, 1, 1);
}

void InitSaveData::initData() {
    initStartData();
    initDebugData();
}

// These writes are unconditional, so a key added here loses its stored value on each call.
void InitSaveData::initStartData() {
    writeIntegerData(DataKey::DATAKEY_INTERSTITIAL_COUNT, 4);
    writeIntegerData(DataKey::DATAKEY_INT_GROW_PAGE, 0);
    writeIntegerData(DataKey::DATAKEY_INT_ALBUM_PAGE, 0);
    // The list holds addresses because an initializer list of strings would copy every key.
    for (const std::string* key : {
             &DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP,
             &DataKey::DATAKEY_BOOL_EYECATCH_STAR_LEVELUP,
             &DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN,
             &DataKey::DATAKEY_BOOL_EYECATCH_FEVER,
             &DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS,
             &DataKey::DATAKEY_BOOL_LIVECAMERA_POP,
             &DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START,
         }) {
        writeBoolData(*key, false);
    }
    writeIntegerData(DataKey::DATAKEY_INT_BOX_STAR, 0);
    writeBoolData(DataKey::DATAKEY_BOOL_ENDING_HAMSTER, false);
    writeBoolData(DataKey::DATAKEY_BOOL_ENDING_PANEL, false);
}

void InitSaveData::initDebugData() {
    // Developer presets (levels, opened stars, points) are chosen by ConstData::INIT_DEBUG; the
    // shipped build uses 0 and none is defined yet.
    if (ConstData::INIT_DEBUG == 0) {
        return;
    }
}

} // namespace data
