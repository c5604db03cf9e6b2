/*
 * Answers whether the star has reached its top level by reading the saved level anew on each call,
 * so the answer follows the save data and no state is kept here.
 */
#include "data/StarDataAccessor.h"

#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/GameConstData.h"
#include "lib/SingletonReadSaveData.h"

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
    // Uses >= so that a stored level above the maximum also counts as finished.
    return lib::SingletonReadSaveData::getInstance()->readIntegerData(
               DataKey::DATAKEY_INT_LEVEL_STAR) >= GameConstData::MAX_STAR_LEVEL;
}

} // namespace data
