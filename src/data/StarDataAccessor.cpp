/*
 * Reads the growing star's level, experience and size from the save singleton and bounds each
 * value on the way out. Nothing is cached or written back, so every call sees the current store.
 * The size reader falls back on the level reader when the stored size is unusable.
 */
#include "data/StarDataAccessor.h"

#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/GameConstData.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>
#include <cmath>

namespace data {

StarDataAccessor* StarDataAccessor::create() {
    return engine::createAutoreleased<StarDataAccessor>();
}

bool StarDataAccessor::init() {
    if (!BaseDataAccessor::init()) {
        return false;
    }
    initTag(DataTag::DATA_CLASS_STAR_ACCESSOR);
    return true;
}

bool StarDataAccessor::isStarMaxLevel() {
    // Compares the clamped level, so a stored level above the maximum also counts as the maximum.
    return readStarLevel() >= GameConstData::MAX_STAR_LEVEL;
}

int StarDataAccessor::readStarLevel() {
    return std::clamp(
        lib::SingletonReadSaveData::getInstance()->readIntegerData(DataKey::DATAKEY_INT_LEVEL_STAR),
        1, GameConstData::MAX_STAR_LEVEL);
}

int StarDataAccessor::readStarExp() {
    return std::max(0, lib::SingletonReadSaveData::getInstance()->readIntegerData(
                           DataKey::DATAKEY_INT_EXP_STAR));
}

float StarDataAccessor::readStarSize() {
    const float size =
        lib::SingletonReadSaveData::getInstance()->readFloatData(DataKey::DATAKEY_FLOAT_SIZE_STAR);
    // Written as a comparison that NaN fails, so NaN takes the level's size too.
    if (!(size > 0.0f) || !std::isfinite(size)) {
        // Positive infinity passes the first test and is caught by isfinite; otherwise the cap
        // below would turn it into MAX_STAR_SCALE.
        return GameConstData::STAR_SCALE * static_cast<float>(readStarLevel());
    }
    return std::min(size, GameConstData::MAX_STAR_SCALE);
}

} // namespace data
