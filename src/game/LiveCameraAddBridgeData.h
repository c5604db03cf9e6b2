#pragma once

#include "base/BaseContentAddBridgeData.h"

namespace game {

// The layout of the six live cameras: where each sits, its picture stem and its wait.
class LiveCameraAddBridgeData : public BaseContentAddBridgeData {
public:
    // Seconds a camera stays closed after a harvest.
    static constexpr float CAMERA_WAIT_SEC = 30.0f;

    static LiveCameraAddBridgeData* create();
    bool init() override;

    // Fills a LiveCameraBridgeData for camera `index` (0..5); any other record or index is
    // handed back unchanged.
    BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) override;
};

} // namespace game
