/*
 * Builds one kind's food list and answers level-dependent questions about it. A subclass runs this
 * init first, then setKind, then its list through addFoods, which needs the JSON reader made here.
 * The percent and the weights are worked out from the stored level on each call, so a level-up
 * needs no rebuild.
 */
#include "data/BaseHamsterDataKeeper.h"

#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/HamsterJSONInfo.h"
#include "data/HamsterKindTable.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Texts.h"

#include <algorithm>

namespace data {

bool BaseHamsterDataKeeper::init() {
    if (!BaseDataKeeper::init()) {
        return false;
    }
    json_ = HamsterJSONInfo::create();
    if (json_ == nullptr) {
        return false;
    }
    addChild(json_);
    return true;
}

// An unknown index changes nothing, so a new keeper stays at kind 0 with both percents 0.
void BaseHamsterDataKeeper::setKind(int kindIndex) {
    const HamsterKindInfo* kind = HamsterKindTable::find(kindIndex);
    if (kind == nullptr) {
        return;
    }
    kindIndex_ = kindIndex;
    initTag(kind->keeperTag);
    basePercent_ = kind->basePercent;
    stepPercent_ = kind->stepPercent;
}

void BaseHamsterDataKeeper::addFoods(const std::vector<FoodEntry>& entries) {
    for (const FoodEntry& entry : entries) {
        // A food whose record can't be made is skipped, and those after it move up one index.
        if (HamsterBridgeData* food = createHamsterData(entry.saveKey, entry.rarity)) {
            foods_.push_back(food);
        }
    }
}

HamsterBridgeData* BaseHamsterDataKeeper::getData(int index) {
    if (index < 0 || index >= getDataCount()) {
        return nullptr;
    }
    return foods_[static_cast<std::size_t>(index)];
}

int BaseHamsterDataKeeper::getHamsterLevel() const {
    int level = getRead()->readIntegerData(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, kindIndex_);
    // Before the first set-up the key is absent (0); a level is never below 1.
    return std::clamp(level, 1, GameConstData::MAX_HAMSTER_LEVEL);
}

float BaseHamsterDataKeeper::getHamsterPercent() {
    return basePercent_ + static_cast<float>(getHamsterLevel() - 1) * stepPercent_;
}

// R weighs 0 at level 1, 1 at levels 2 and 3, 8 at level 4 and 21 from 5; SR weighs 0 up to level
// 4, 1 up to 7, then 8.
float BaseHamsterDataKeeper::rarePercentAtLevel(const std::string& rarity, int level) {
    if (rarity == "N") {
        return RARE_NORMAL;
    }
    if (rarity == "R") {
        if (level > 4) {
            return RARE_RARE;
        }
        if (level == 4) {
            return RARE_SUPER_RARE;
        }
        return level > 1 ? RARE_DOUBLE_SUPER_RARE : 0.0f;
    }
    if (rarity == "SR") {
        if (level > 7) {
            return RARE_SUPER_RARE;
        }
        return level >= 5 ? RARE_DOUBLE_SUPER_RARE : 0.0f;
    }
    if (rarity == "SSR") {
        return level >= 8 ? RARE_DOUBLE_SUPER_RARE : 0.0f;
    }
    return 0.0f;
}

float BaseHamsterDataKeeper::getRarePercent(const std::string& rarity) {
    return rarePercentAtLevel(rarity, getHamsterLevel());
}

// Can be 0: a list of SSR, SR, SSR sums to 0 at level 4, and to 1 + 8 + 1 = 10 at level 8.
float BaseHamsterDataKeeper::getSumPercent() {
    float sum = 0;
    for (HamsterBridgeData* food : foods_) {
        sum += getRarePercent(food->getRarity());
    }
    return sum;
}

// Does not add the record to foods_; addFoods does that, so a direct call leaves the count and the
// sum unchanged.
HamsterBridgeData* BaseHamsterDataKeeper::createHamsterData(const std::string& saveKey,
                                                            const std::string& rarity) {
    HamsterBridgeData* food = HamsterBridgeData::create();
    if (food == nullptr) {
        return nullptr;
    }
    addChild(food);
    json_->createJSON(saveKey, food);
    // A language with names of its own names the food; Japanese keeps the catalogue's.
    if (std::string name = lib::Texts::foodName(saveKey); !name.empty()) {
        food->setFood(name);
    }
    // Set after the file's fields, so the rarity passed in wins.
    food->setRarity(rarity);
    return food;
}

} // namespace data
