#pragma once

#include "base/BaseContent.h"
#include "lib/WriteSaveData.h"

namespace neglect {

// One row of the idle-harvest list: the food's picture and name plate, its points per piece and
// how many were gathered, on the row's backdrop. Taps on it do nothing.
class NeglectHarvestContent : public BaseContent, public lib::WriteSaveData {
public:
    static constexpr float FOOD_IMAGE_SCALE = 0.29296875f;
    static constexpr float FOOD_NAME_SCALE = 1.1953125f;

    static NeglectHarvestContent* create();
    bool init() override;

    // Takes a NeglectHarvestBridgeData (kept as a child) and builds the row from it. A row with
    // no pieces, or whose food is not in the catalogue, takes itself out of the list.
    void setInitData(BaseBridgeData* data) override;
    void executeContent(engine::Vec2 p, const std::string& key) override {}
    using BaseContent::createContentImage;

    // The values the row's labels hold (0 before the row is built).
    int getPointValue() const;
    int getNumValue() const;
    // The save key of the row's food ("" before the row is built).
    const std::string& getSaveKey() const { return saveKey_; }

private:
    void removeEntry();
    void createFoodImage(const std::string& imageName);
    void createFoodName(const std::string& imageName);
    // The label of `tag` made by the screen's label creator, at the row's depth.
    void createLabel(int tag, int value);
    // The value the label of `tag` holds, 0 without that label.
    int labelValue(int tag) const;

    std::string saveKey_;
};

} // namespace neglect
