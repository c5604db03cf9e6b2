/*
 * Registers the single digit sheet, cells of 28 by 36, from which the harvest's number labels draw
 * under the point kind.
 */
#include "harvest/HarvestBatchNode.h"

namespace harvest {

HarvestBatchNode* HarvestBatchNode::create() {
    return engine::createAutoreleased<HarvestBatchNode>();
}

bool HarvestBatchNode::init() {
    if (!BaseBatchNode::init()) {
        return false;
    }
    addSheet(BATCH_NODE_POINT_KIND, "number_harvest_point.png", BATCH_NODE_POINT_WIDTH,
             BATCH_NODE_POINT_HEIGHT);
    return true;
}

} // namespace harvest
