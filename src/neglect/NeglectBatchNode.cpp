/*
 * Registers the two digit sheets under their kind numbers, each with its width and height; a label
 * picks its sheet by the kind it hands to setBatchNode.
 */
#include "neglect/NeglectBatchNode.h"

namespace neglect {

NeglectBatchNode* NeglectBatchNode::create() {
    return engine::createAutoreleased<NeglectBatchNode>();
}

bool NeglectBatchNode::init() {
    if (!BaseBatchNode::init()) {
        return false;
    }
    addSheet(BATCH_NODE_NEGLECT_KIND, "number_neglect_score.png", BATCH_NODE_NEGLECT_WIDTH,
             BATCH_NODE_NEGLECT_HEIGHT);
    addSheet(BATCH_NODE_POINT_KIND, "number_game_point.png", BATCH_NODE_POINT_WIDTH,
             BATCH_NODE_POINT_HEIGHT);
    return true;
}

} // namespace neglect
