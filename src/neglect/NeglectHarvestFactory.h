#pragma once

#include "base/BaseFactory.h"

#include <vector>

namespace data {
class BaseHamsterDataKeeper;
}

namespace neglect {

// Turns each kind's stored idle count into pieces of its foods, shared out by the foods' rarity
// weights at the kind's level, and lays out one list row per food with pieces, one step per
// frame while the screen loads.
class NeglectHarvestFactory : public BaseFactory {
public:
    static NeglectHarvestFactory* create();
    bool init() override;

    // Makes sure the food numbers reach step `index`, splitting the next kind's idle count when
    // they do not yet; false once every kind is done and `index` lies past the end.
    bool calcInitData(int index);
    // The share of the kind's idle count that food number `food` of `keeper` gets: its weight
    // over the kind's weight sum, times the count, to the nearest whole piece; 0 when the kind
    // weighs nothing at its level.
    int calcHamsterNum(data::BaseHamsterDataKeeper* keeper, int food);
    // One step: the row of food number `index`, if it has pieces. True when every kind is done.
    bool prepareContentFactory(int index) override;
    void alwaysContentFactory() override {}

    // The pieces of every food processed so far, in kind order then catalogue order.
    const std::vector<int>& getFoodNums() const { return foodNums_; }
    int getEntryCount() const { return entries_; }

    // A kind's stored idle count, held to 0..MAX_NEGLECT.
    int readNeglectNum(int kind) const;

private:
    data::BaseHamsterDataKeeper* findKeeper(int kind) const;
    // Splits the idle count of the next kind into its foods' numbers.
    void splitKind();
    void createEntry(int index);

    int kind_ = 0;
    int entries_ = 0;
    int kindStart_ = 0;
    int kindCount_ = 0;
    // The idle count of the kind being split, read when the split starts.
    int kindNeglect_ = 0;
    std::vector<int> foodNums_;
};

} // namespace neglect
