#pragma once

#include "base/BaseContentAddBridgeData.h"

namespace neglect {

// The layout of the idle-harvest list: entries 150 points high with 5 points between them,
// running down from the list's top; and the catalogue record of each entry's food.
class NeglectHarvestAddBridgeData : public BaseContentAddBridgeData {
public:
    static constexpr float CONTENT_SIZE = 150.0f;
    static constexpr float CONTENT_SPACE = 5.0f;

    static NeglectHarvestAddBridgeData* create();
    // Also seeds the shared random generator with the current time.
    bool init() override;

    // `data` must be a NeglectHarvestBridgeData with its hamster and food kinds set; fills in the
    // position of entry number `index` and the food's record (none when the kind's keeper or the
    // food is missing).
    BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) override;
    // (0, -(CONTENT_SIZE + CONTENT_SPACE) x index).
    engine::Vec2 calcContentPosition(int index) const;
};

} // namespace neglect
