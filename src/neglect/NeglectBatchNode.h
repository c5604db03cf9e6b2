#pragma once

#include "base/BaseBatchNode.h"

namespace neglect {

// The digit sheets of the idle-harvest screen: kind 1 the small figures of the list entries,
// kind 2 the balance at the top.
class NeglectBatchNode : public BaseBatchNode {
public:
    static constexpr int BATCH_NODE_NEGLECT_KIND = 1;
    static constexpr int BATCH_NODE_NEGLECT_WIDTH = 14;
    static constexpr int BATCH_NODE_NEGLECT_HEIGHT = 24;
    static constexpr int BATCH_NODE_POINT_KIND = 2;
    static constexpr int BATCH_NODE_POINT_WIDTH = 28;
    static constexpr int BATCH_NODE_POINT_HEIGHT = 36;

    static NeglectBatchNode* create();
    bool init() override;
};

} // namespace neglect
