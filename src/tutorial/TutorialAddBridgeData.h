#pragma once

#include "base/BaseContentAddBridgeData.h"

namespace tutorial {

// The layout of the pages: each one display height below the one before.
class TutorialAddBridgeData : public BaseContentAddBridgeData {
public:
    static TutorialAddBridgeData* create();
    bool init() override;

    // (0, -index x display height), relative to the list.
    engine::Vec2 calcPosition(int index) const;
    // `data` must be a TutorialBridgeData: sets its index and position.
    BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) override;
};

} // namespace tutorial
