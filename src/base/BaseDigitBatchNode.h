#pragma once

#include "base/BaseBatchNode.h"

// The three digit sheets of the screens that pour points into a level bar: kind 1 the levels,
// kind 2 the point balance, kind 3 the experience still needed.
class BaseDigitBatchNode : public BaseBatchNode {
public:
    static constexpr int BATCH_NODE_LEVEL_KIND = 1;
    static constexpr int BATCH_NODE_SCORE_KIND = 2;
    static constexpr int BATCH_NODE_NEXT_KIND = 3;
    static constexpr int BATCH_NODE_LEVEL_WIDTH = 30;
    static constexpr int BATCH_NODE_LEVEL_HEIGHT = 40;
    static constexpr int BATCH_NODE_SCORE_WIDTH = 20;
    static constexpr int BATCH_NODE_SCORE_HEIGHT = 28;
    static constexpr int BATCH_NODE_NEXT_WIDTH = 28;
    static constexpr int BATCH_NODE_NEXT_HEIGHT = 44;

    // Registers the three sheets.
    bool init() override;
};
