#pragma once

#include "base/BaseBatchNode.h"

namespace harvest {

// The digit sheet of the harvest's number labels: kind 1, "number_harvest_point.png".
class HarvestBatchNode : public BaseBatchNode {
public:
    static constexpr int BATCH_NODE_POINT_KIND = 1;
    static constexpr int BATCH_NODE_POINT_WIDTH = 28;
    static constexpr int BATCH_NODE_POINT_HEIGHT = 36;

    static HarvestBatchNode* create();
    bool init() override;
};

} // namespace harvest
