/*
 * Registers the single digit sheet, with its cell width and height, under the kind number that
 * identifies it.
 */
#include "album/AlbumBatchNode.h"

namespace album {

AlbumBatchNode* AlbumBatchNode::create() {
    return engine::createAutoreleased<AlbumBatchNode>();
}

bool AlbumBatchNode::init() {
    if (!BaseBatchNode::init()) {
        return false;
    }
    addSheet(BATCH_NODE_POINT_KIND, "number_harvest_point.png", BATCH_NODE_POINT_WIDTH,
             BATCH_NODE_POINT_HEIGHT);
    return true;
}

} // namespace album
