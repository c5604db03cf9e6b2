/*
 * Answers questions about a hamster kind from the save data and the fixed kind table, and gives
 * each food its first save values. initData takes one kind index per call, finds that kind's
 * keeper among the scene's nodes by the tag from the table, and walks its foods. Both initData and
 * readFoodCount get their key names from changeHamsterDataKey, so writing and reading agree. The
 * queries are static and keep no state of their own; what they report is whatever the save data
 * holds at that moment.
 */
#include "data/HamsterDataAccessor.h"

#include "base/ChildByTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/CommonConstData.h"
#include "data/ConstData.h"
#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/GameConstData.h"
#include "data/HamsterKindTable.h"
#include "lib/SingletonReadSaveData.h"

#include <algorithm>

namespace data {

namespace {

// The save-data layout whose per-food keys this step sets up.
constexpr int kFoodKeyVersion = 100;
// Developer preset that shows every food in the album from the start.
constexpr int kDebugAllFoodsAppear = 6;

lib::SingletonReadSaveData* read() {
    return lib::SingletonReadSaveData::getInstance();
}

} // namespace

HamsterDataAccessor* HamsterDataAccessor::create() {
    return engine::createAutoreleased<HamsterDataAccessor>();
}

bool HamsterDataAccessor::init() {
    if (!BaseDataAccessor::init()) {
        return false;
    }
    initTag(DataTag::DATA_CLASS_HAMSTER_ACCESSOR);
    return true;
}

HamsterDataAccessor* HamsterDataAccessor::searchFromScene(const engine::Node* scene) {
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (child->getTag() != DataTag::DATA_CLASS_HAMSTER_ACCESSOR) {
            continue;
        }
        // The tag alone does not settle it, because another class uses the same one. A child that
        // fails the cast is passed over and the search goes on.
        if (auto* accessor = dynamic_cast<HamsterDataAccessor*>(child)) {
            return accessor;
        }
    }
    return nullptr;
}

// With five kinds, steps 0 to 4 each handle one kind and return false; step 5 returns true and
// writes nothing.
bool HamsterDataAccessor::initData(int step) {
    if (step >= GameConstData::HAMSTER_MAX_KIND) {
        return true;
    }
    int version = read()->readIntegerData(CommonDataKey::DATAKEY_INT_VERSION);
    engine::Node* scene = getScene();
    auto* keeper = childByTag<BaseHamsterDataKeeper>(scene, getHamsterDataTag(step));
    // The stored version must already be 100, which InitSaveData::updateVersion100 writes at its
    // end, so that set-up has to come first. Without a matching keeper or version the step is
    // still counted below, but writes no food keys.
    if (keeper != nullptr && version == kFoodKeyVersion) {
        for (int i = 0; i < keeper->getDataCount(); ++i) {
            const std::string& key = keeper->getData(i)->getSaveKey();
            // The update key marks a food as already set up. Its count and flags are then left
            // alone, which is what keeps the player's catches from being zeroed on a later load.
            if (read()->readIntegerData(changeHamsterDataKey(key, CHANGE_KIND_UPDATE)) >= 1) {
                continue;
            }
            writeBoolData(changeHamsterDataKey(key, CHANGE_KIND_APPEAR),
                          ConstData::INIT_DEBUG == kDebugAllFoodsAppear);
            writeIntegerData(changeHamsterDataKey(key, CHANGE_KIND_COUNT), 0);
            writeBoolData(changeHamsterDataKey(key, CHANGE_KIND_NEW), false);
            // Set after the other three keys, so a food is marked only once its values have been
            // written.
            writeIntegerData(changeHamsterDataKey(key, CHANGE_KIND_UPDATE), 1);
        }
    }
    addInitCount();
    return false;
}

int HamsterDataAccessor::changeSaveKeyToIndex(const std::string& key) {
    return HamsterKindTable::kindOfKey(key);
}

// The kind goes into the key unchecked, so callers have to pass a valid index.
int HamsterDataAccessor::getHamsterLevel(int kind) {
    return read()->readIntegerData(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, kind);
}

int HamsterDataAccessor::readFoodCount(const std::string& saveKey) {
    return std::max(0, read()->readIntegerData(changeHamsterDataKey(saveKey, CHANGE_KIND_COUNT)));
}

int HamsterDataAccessor::getHamsterExp(int kind) {
    return read()->readIntegerData(DataKey::DATAKEY_INT_MULTI_EXP_HAMSTER, kind);
}

std::string HamsterDataAccessor::getHamsterName(int kind) {
    return HamsterKindTable::nameOf(kind);
}

std::string HamsterDataAccessor::getHamsterImage(int kind) {
    const HamsterKindInfo* info = HamsterKindTable::find(kind);
    return info != nullptr ? std::string(info->imageWord) : std::string();
}

int HamsterDataAccessor::getHamsterDataTag(int kind) {
    const HamsterKindInfo* info = HamsterKindTable::find(kind);
    return info != nullptr ? info->keeperTag : CommonConstData::INIT_VALUE_INT;
}

bool HamsterDataAccessor::isHamsterMaxLevel() {
    int kind = read()->readIntegerData(DataKey::DATAKEY_INT_GROW_PAGE);
    return getHamsterLevel(kind) >= GameConstData::MAX_HAMSTER_LEVEL;
}

// For example, "roboro_corn" with CHANGE_KIND_COUNT gives "roboro_corn_count". SaveKeyRange spells
// the same four suffixes itself, so a changed suffix must be changed there too.
std::string HamsterDataAccessor::changeHamsterDataKey(const std::string& key, int kind) {
    switch (kind) {
    case CHANGE_KIND_APPEAR:
        return key + "_appear";
    case CHANGE_KIND_COUNT:
        return key + "_count";
    case CHANGE_KIND_NEW:
        return key + "_new";
    case CHANGE_KIND_UPDATE:
        return key + "_update";
    default:
        return key + "_";
    }
}

} // namespace data
