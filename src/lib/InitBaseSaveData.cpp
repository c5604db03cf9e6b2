/*
 * Prepares stored values in two passes: updateData writes defaults for data older than the current
 * version, and initData resets the values that start fresh. Each pass handles the framework keys
 * first and then makes the same call on the child, so init() must have succeeded before either is
 * used.
 */
#include "lib/InitBaseSaveData.h"

#include "data/CommonDataKey.h"
#include "data/ConstData.h"
#include "data/InitSaveData.h"

#include "engine/Clock.h"

#include <cstdint>

namespace lib {

namespace {
// Stored version once the framework keys are set up.
constexpr int VERSION_BASE = 10;
} // namespace

InitBaseSaveData* InitBaseSaveData::create() {
    return engine::createAutoreleased<InitBaseSaveData>();
}

bool InitBaseSaveData::init() {
    if (!Actor::init()) {
        return false;
    }
    gameInit_ = data::InitSaveData::create();
    if (gameInit_ == nullptr) {
        return false;
    }
    addChild(gameInit_);
    return true;
}

void InitBaseSaveData::updateData(int version) {
    // A developer preset starts from scratch whatever is stored.
    const int from = data::ConstData::INIT_DEBUG != 0 ? 0 : version;
    // Both halves get the same starting version, even though the base half may already have stored
    // a newer one.
    baseUpdateData(from);
    gameInit_->updateData(from);
}

void InitBaseSaveData::initData() {
    baseInitData();
    gameInit_->initData();
}

void InitBaseSaveData::baseUpdateData(int version) {
    // A version of 9 still gets the defaults; 10 returns here, so the player's own settings and
    // totals survive.
    if (version > VERSION_BASE - 1) {
        return;
    }
    using data::CommonDataKey;
    writeBoolData(CommonDataKey::DATAKEY_BOOL_SOUND, true);
    writeIntegerData(CommonDataKey::DATAKEY_INT_TOTAL_PLAY_NUM, 0);
    writeFloatData(CommonDataKey::DATAKEY_FLOAT_PLAY_TIME, 0.0f);
    writeBoolData(CommonDataKey::DATAKEY_BOOL_REVIEW_END, false);
    writeBoolData(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, true);
    writeInteger64Data(CommonDataKey::DATAKEY_INT_PAUSE_TIME,
                       static_cast<std::int64_t>(engine::clock::now()));
    // Comes after the defaults, so a run cut short earlier keeps the old version and writes them
    // again next time.
    writeIntegerData(CommonDataKey::DATAKEY_INT_VERSION, VERSION_BASE);
}

void InitBaseSaveData::baseInitData() {
    writeStringData(data::CommonDataKey::DATAKEY_STR_RESUME_BGM_NAME, "");
}

} // namespace lib
