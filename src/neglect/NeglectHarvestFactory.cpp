/*
 * Turns the stored harvest count of each hamster kind into list rows, one food per step.
 * prepareContentFactory takes a running food index; calcInitData splits further kinds until that
 * index has a number, and createEntry makes a row if the number is above 0. The index must rise
 * one by one, because createEntry works out the kind and the food from the kind split last.
 */
#include "neglect/NeglectHarvestFactory.h"

#include "base/BaseCreator.h"
#include "base/BaseManager.h"
#include "base/ChildByTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/NeglectTag.h"
#include "data/State.h"
#include "engine/Log.h"
#include "lib/SingletonReadSaveData.h"
#include "neglect/NeglectHarvestAddBridgeData.h"
#include "neglect/NeglectHarvestBridgeData.h"

#include <algorithm>
#include <cmath>

namespace neglect {

NeglectHarvestFactory* NeglectHarvestFactory::create() {
    return engine::createAutoreleased<NeglectHarvestFactory>();
}

bool NeglectHarvestFactory::init() {
    if (!BaseFactory::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_FACTORY);
    addPrepareFactoryData(data::State::FLOW_NEGLECTHARVEST_LOAD);
    return true;
}

int NeglectHarvestFactory::readNeglectNum(int kind) const {
    const int stored =
        getRead()->readIntegerData(data::DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER, kind);
    // Bounds whatever the save holds, so a negative count reads as 0 and a huge one as
    // MAX_NEGLECT.
    return std::clamp(stored, 0, data::GameConstData::MAX_NEGLECT);
}

data::BaseHamsterDataKeeper* NeglectHarvestFactory::findKeeper(int kind) const {
    engine::Node* scene = getScene();
    if (scene == nullptr) {
        return nullptr;
    }
    return childByTag<data::BaseHamsterDataKeeper>(
        scene, data::HamsterDataAccessor::getHamsterDataTag(kind));
}

int NeglectHarvestFactory::calcHamsterNum(data::BaseHamsterDataKeeper* keeper, int food) {
    if (keeper == nullptr) {
        return 0;
    }
    data::HamsterBridgeData* record = keeper->getData(food);
    const float sum = keeper->getSumPercent();
    // A sum of 0 would make the division below meaningless; the pieces then stay in splitKind's
    // remainder.
    if (record == nullptr || sum <= 0.0f) {
        return 0;
    }
    const float weight = keeper->getRarePercent(record->getRarity());
    // Needs kindNeglect_ set for this kind. A food with half the weight of 5 pieces gets 2.5,
    // rounded to 3.
    return static_cast<int>(std::lround(weight / sum * static_cast<float>(kindNeglect_)));
}

// True means foodNums_ has an entry at the index; false means every kind is split and no food is
// left.
bool NeglectHarvestFactory::calcInitData(int index) {
    // A kind without foods (its keeper missing) adds no numbers: go on to the next kind.
    while (index >= static_cast<int>(foodNums_.size())) {
        if (kind_ >= data::GameConstData::HAMSTER_MAX_KIND) {
            return false;
        }
        splitKind();
    }
    return true;
}

void NeglectHarvestFactory::splitKind() {
    data::BaseHamsterDataKeeper* keeper = findKeeper(kind_);
    kindNeglect_ = readNeglectNum(kind_);
    // Must come before kindCount_ is overwritten, as it steps over the foods of the previous kind:
    // start 0 with 8 foods puts the next start at 8.
    kindStart_ += kindCount_;
    kindCount_ = keeper != nullptr ? keeper->getDataCount() : 0;

    int remaining = kindNeglect_;
    for (int food = 0; food < kindCount_; ++food) {
        if (remaining <= 0) {
            // A food that gets nothing still takes a slot, or the indexes of the foods after it
            // would shift.
            foodNums_.push_back(0);
            continue;
        }
        int share = calcHamsterNum(keeper, food);
        remaining -= share;
        // With 5 pieces and two foods of equal weight, the first takes 3 and leaves 2; the second
        // asks for 3, remaining falls to -1, and it gets 2.
        if (remaining < 0) {
            // The rounding gave out more than there was: this food gets what was left.
            share += remaining;
            remaining = 0;
        }
        foodNums_.push_back(share);
    }
    // What the rounding left over (all of it when the kind weighs nothing at its level) goes to
    // the kind's first food.
    if (remaining > 0 && kindCount_ > 0) {
        // With 10 pieces and three foods of equal weight, each gets 3 and the first ends up with
        // 4.
        foodNums_[static_cast<std::size_t>(kindStart_)] += remaining;
    }
    ++kind_;
}

void NeglectHarvestFactory::createEntry(int index) {
    engine::Node* scene = getScene();
    if (scene == nullptr) {
        return;
    }
    auto* manager = childByTag<BaseManager>(scene, data::NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL);
    auto* creator = childByTag<BaseCreator>(scene, data::NeglectTag::NEGLECT_CLASS_CREATOR_SCROLL);
    auto* addData =
        childByTag<NeglectHarvestAddBridgeData>(scene, data::NeglectTag::NEGLECT_CLASS_ADD_DATA);

    NeglectHarvestBridgeData* bridge = NeglectHarvestBridgeData::create();
    if (bridge == nullptr) {
        return;
    }
    bridge->setFoodNum(foodNums_[static_cast<std::size_t>(index)]);
    // splitKind has already moved kind_ on to the next kind, hence the minus one.
    bridge->setHamKind(kind_ - 1);
    bridge->setFoodKind(index - kindStart_);

    // The record first: a food missing from the catalogue gets no row (and leaves no gap).
    calcContentData(bridge, addData, entries_);
    if (bridge->getHamsterData() == nullptr) {
        engine::log("放置収穫の食べ物がない kind:%d food:%d", bridge->getHamKind(),
                    bridge->getFoodKind());
        return;
    }
    Actor* content = createContent(data::NeglectTag::NEGLECT_CLASS_CONTENT, manager, creator);
    if (content == nullptr) {
        return;
    }
    // Counts rows and not foods, so foods without pieces leave no hole: if only foods 0 and 3 have
    // some, their rows stand at 0 and -155. The checks above and in prepareContentFactory rule out
    // the cases in which a row would remove itself after being counted.
    ++entries_;
    content->setInitData(bridge);
}

bool NeglectHarvestFactory::prepareContentFactory(int index) {
    if (!calcInitData(index)) {
        return true;
    }
    if (foodNums_[static_cast<std::size_t>(index)] > 0) {
        createEntry(index);
    }
    // Counts the food as done even when it got no row, so the steps follow the foods.
    addInitCount();
    return false;
}

} // namespace neglect
