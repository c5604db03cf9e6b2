/*
 * Fills the save data with starting values in two separate passes. updateData() takes the stored
 * version and, when it is below 100, writes the progress keys and then the new version number.
 * initData() has no such check and overwrites its page, counter and flag keys on each call. init()
 * must have succeeded before updateData() runs, because the version step calls through
 * restartInit_.
 */
#include "data/InitSaveData.h"

#include "data/CommonConstData.h"
#include "data/CommonDataKey.h"
#include "data/ConstData.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/RestartInitData.h"

namespace data {

namespace {
// Stored version once the game keys are set up: the current layout.
constexpr int VERSION_GAME = 100;
} // namespace

InitSaveData* InitSaveData::create() {
    return engine::createAutoreleased<InitSaveData>();
}

bool InitSaveData::init() {
    if (!Actor::init()) {
        return false;
    }
    restartInit_ = RestartInitData::create();
    if (restartInit_ == nullptr) {
        return false;
    }
    // The node tree keeps the child alive after create() has autoreleased it; restartInit_ is a
    // plain pointer and holds no reference of its own.
    addChild(restartInit_);
    return true;
}

void InitSaveData::updateData(int version) {
    updateVersion100(version);
}

void InitSaveData::updateVersion100(int version) {
    // Lets 99 and below through and stops at 100, so progress saved under the current layout is
    // not overwritten.
    if (version > VERSION_GAME - 1) {
        return;
    }
    const int none = CommonConstData::INIT_VALUE_INT;
    updateVersion100OnDifficulty();
    restartInit_->initRestartData();
    for (int kind = 0; kind < GameConstData::HAMSTER_MAX_KIND; ++kind) {
        // Level starts at 1, the lower bound WriteLimitData sets for this key, while experience
        // starts at 0. The last argument is the index that tells the kinds' entries apart.
        writeIntegerData(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, 1, kind);
        writeIntegerData(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, 0, kind);
        writeIntegerData(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, 0, kind);
    }
    writeIntegerData(DataKey::DATAKEY_INT_LEVEL_STAR, 1);
    writeIntegerData(DataKey::DATAKEY_INT_EXP_STAR, 0);
    writeFloatData(DataKey::DATAKEY_FLOAT_SIZE_STAR, GameConstData::STAR_SCALE);
    writeBoolData(DataKey::DATAKEY_BOOL_STAR_ANIMATION, false);
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER, 0);
    writeIntegerData(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 0);
    writeIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN, 2);
    writeIntegerData(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 2);
    for (int camera = 0; camera < GameConstData::GAME_CAMERA_NUM; ++camera) {
        writeFloatData(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC, 0.0f, camera);
        // An empty camera slot gets the "unset" value and not 0, as the loops here count from 0
        // and 0 is an ordinary index.
        writeIntegerData(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER, none, camera);
    }
    writeBoolData(DataKey::DATAKEY_BOOL_FEVER, false);
    writeIntegerData(DataKey::DATAKEY_INT_FEVER_START_TIME, none);
    writeIntegerData(DataKey::DATAKEY_INT_GROW_STAR, none);
    // Stars are numbered from 1.
    for (int star = 1; star <= GameConstData::MAX_STAR_NUM; ++star) {
        // Runs from 1 through MAX_STAR_NUM inclusive, unlike the zero-based kind and camera loops
        // above, so no flag is written for index 0.
        writeBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, false, star);
    }
    writeBoolData(DataKey::DATAKEY_BOOL_ENDING_END, false);
    writeBoolData(DataKey::DATAKEY_BOOL_TUTORIAL_START, false);
    writeIntegerData(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM, 0);
    writeBoolData(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH, false);
    // Written last on purpose of order: if it came first, a run cut short after it would be taken
    // for version 100 next time, and the values still unwritten would be skipped.
    writeIntegerData(CommonDataKey::DATAKEY_INT_VERSION, VERSION_GAME);
}

void InitSaveData::updateVersion100OnDifficulty() {
    // Opened and selected both start at 1, so the selection never begins on a difficulty that is
    // not open.
    writeIntegerData(DataKey::DATAKEY_INT_DIFFICULTY_OPEN, 1);
    writeIntegerData(DataKey::DATAKEY_INT_DIFFICULTY_SELECT, 1);
}

void InitSaveData::initData() {
    initStartData();
    // Runs second, so that values written by a preset would replace the launch values and not the
    // other way round.
    initDebugData();
}

void InitSaveData::initStartData() {
    writeIntegerData(DataKey::DATAKEY_INTERSTITIAL_COUNT, 4);
    writeIntegerData(DataKey::DATAKEY_INT_GROW_PAGE, 0);
    writeIntegerData(DataKey::DATAKEY_INT_ALBUM_PAGE, 0);
    // The list holds pointers to the key strings, so one loop clears the flags without copying a
    // string.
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
