#pragma once

#include "base/BaseContentAddBridgeData.h"

namespace ending {

// How long each of the seven ending panels stays on screen, and which hamster wiggles while it
// does.
class EndingPanelAddBridgeData : public BaseContentAddBridgeData {
public:
    static constexpr int CREATE_NUM = 7;
    static constexpr int LAST_INDEX = CREATE_NUM - 1;
    // No hamster wiggles during the first and the last panel.
    static constexpr int NO_HAMSTER = -1;

    static EndingPanelAddBridgeData* create();
    bool init() override;

    // `data` must be an EndingPanelBridgeData; fills in panel `index`'s index, last flag and
    // time shown. An index outside 0..6 is logged and leaves the record as it was.
    BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) override;

    // Seconds panel `index` stays; 0 outside 0..6.
    static float getViewSec(int index);
    // The hamster index that wiggles during panel `index`, or NO_HAMSTER.
    static int getWiggleHamster(int index);
};

} // namespace ending
