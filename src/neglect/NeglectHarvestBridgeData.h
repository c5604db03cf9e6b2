#pragma once

#include "base/BaseContentBridgeData.h"
#include "data/HamsterBridgeData.h"
#include "engine/Ref.h"

namespace neglect {

// The record of one idle-harvest list entry: which food, how many of it, and where the food sits
// in the catalogue (hamster kind 0..4 and its index in that kind's food list).
class NeglectHarvestBridgeData : public BaseContentBridgeData {
public:
    static NeglectHarvestBridgeData* create();

    // The food's catalogue record; held, so it stays valid whatever goes first.
    virtual data::HamsterBridgeData* getHamsterData() const { return hamsterData_.get(); }
    virtual void setHamsterData(data::HamsterBridgeData* data) { hamsterData_ = data; }
    virtual int getFoodNum() const { return foodNum_; }
    virtual void setFoodNum(int num) { foodNum_ = num; }
    virtual int getHamKind() const { return hamKind_; }
    virtual void setHamKind(int kind) { hamKind_ = kind; }
    virtual int getFoodKind() const { return foodKind_; }
    virtual void setFoodKind(int kind) { foodKind_ = kind; }

private:
    engine::RefPtr<data::HamsterBridgeData> hamsterData_;
    int foodNum_ = 0;
    int hamKind_ = 0;
    int foodKind_ = 0;
};

} // namespace neglect
