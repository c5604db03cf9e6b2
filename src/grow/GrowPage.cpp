/*
 * Reads the current page and the level and experience of a kind from the save data, forcing
 * numbers into usable ranges. Nothing is cached, so a value just written is seen by the next call.
 */
#include "grow/GrowPage.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>

namespace grow {

using data::DataKey;
using data::GameConstData;

namespace {

lib::SingletonReadSaveData* read() {
    return lib::SingletonReadSaveData::getInstance();
}

} // namespace

int GrowPage::current() {
    return std::clamp(read()->readIntegerData(DataKey::DATAKEY_INT_GROW_PAGE), 0,
                      GameConstData::HAMSTER_MAX_KIND - 1);
}

// The stored number is a count and kinds open in order: with 3 stored, kinds 0, 1 and 2 are open.
bool GrowPage::isOpen(int kind) {
    return kind < read()->readIntegerData(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM);
}

// A stored 0 reads as level 1.
int GrowPage::level(int kind) {
    return std::clamp(read()->readIntegerData(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, kind), 1,
                      GameConstData::MAX_HAMSTER_LEVEL);
}

bool GrowPage::isMaxLevel(int kind) {
    return level(kind) >= GameConstData::MAX_HAMSTER_LEVEL;
}

int GrowPage::totalExp(int kind) {
    return std::max(0, read()->readIntegerData(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, kind));
}

} // namespace grow
