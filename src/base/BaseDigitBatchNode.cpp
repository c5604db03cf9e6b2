/*
 * Registers three digit sheets, each under its own kind with its own width and height, once the
 * base batch node has initialised.
 */
#include "base/BaseDigitBatchNode.h"

bool BaseDigitBatchNode::init() {
    if (!BaseBatchNode::init()) {
        return false;
    }
    addSheet(BATCH_NODE_LEVEL_KIND, "number_level.png", BATCH_NODE_LEVEL_WIDTH,
             BATCH_NODE_LEVEL_HEIGHT);
    addSheet(BATCH_NODE_SCORE_KIND, "number_all_score.png", BATCH_NODE_SCORE_WIDTH,
             BATCH_NODE_SCORE_HEIGHT);
    addSheet(BATCH_NODE_NEXT_KIND, "number_next_score.png", BATCH_NODE_NEXT_WIDTH,
             BATCH_NODE_NEXT_HEIGHT);
    return true;
}
