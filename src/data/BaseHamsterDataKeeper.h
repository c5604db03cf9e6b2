#pragma once

#include "base/BaseDataKeeper.h"
#include "data/HamsterBridgeData.h"

#include <string>
#include <vector>

namespace data {

class HamsterJSONInfo;

// The foods of one hamster kind, in catalogue order, and the kind's two probability rules: how
// often it turns up (its percent) and how heavily each rarity weighs in a food draw. Both rise
// with the kind's stored level, read on every query.
class BaseHamsterDataKeeper : public BaseDataKeeper {
public:
    static constexpr float RARE_NORMAL = 70.0f;
    static constexpr float RARE_RARE = 21.0f;
    static constexpr float RARE_SUPER_RARE = 8.0f;
    static constexpr float RARE_DOUBLE_SUPER_RARE = 1.0f;

    // One food of the fixed list: its save key and rarity.
    struct FoodEntry {
        const char* saveKey;
        const char* rarity;
    };

    bool init() override;

    int getDataCount() override { return static_cast<int>(foods_.size()); }
    // The food at `index`, or nullptr outside the list.
    HamsterBridgeData* getData(int index) override;
    // Fills the food list; each kind gives its own.
    virtual void createHamstersData() = 0;

    // base + (level - 1) x step.
    float getHamsterPercent();
    // The draw weight of a rarity at the kind's level; 0 for a word that is no rarity.
    float getRarePercent(const std::string& rarity);
    // The weights of all foods of the list added up.
    float getSumPercent();
    // A new record for the food, filled from the catalogue files and kept as a child.
    HamsterBridgeData* createHamsterData(const std::string& saveKey, const std::string& rarity);

    // The weight of a rarity at a given level (1..10), without the store.
    static float rarePercentAtLevel(const std::string& rarity, int level);
    int getKindIndex() const { return kindIndex_; }
    // The kind's stored level, held to 1..MAX_HAMSTER_LEVEL.
    int getHamsterLevel() const;

protected:
    // Tag, percents and kind index of the subclass's kind.
    void setKind(int kindIndex);
    // createHamsterData for each entry, in order.
    void addFoods(const std::vector<FoodEntry>& entries);

private:
    float basePercent_ = 0;
    float stepPercent_ = 0;
    int kindIndex_ = 0;
    std::vector<HamsterBridgeData*> foods_; // children, owned by the node tree
    HamsterJSONInfo* json_ = nullptr;       // child, owned by the node tree
};

} // namespace data
