/*
 * Registers the digit sheet under its kind number, 30 wide and 40 high, once the base batch node
 * is ready.
 */
#include "starstory/StarStory3BatchNode.h"

namespace starstory3 {

StarStory3BatchNode* StarStory3BatchNode::create() {
    return engine::createAutoreleased<StarStory3BatchNode>();
}

bool StarStory3BatchNode::init() {
    if (!BaseBatchNode::init()) {
        return false;
    }
    addSheet(BATCH_NODE_LEVEL_KIND, "number_level.png", BATCH_NODE_LEVEL_WIDTH,
             BATCH_NODE_LEVEL_HEIGHT);
    return true;
}

} // namespace starstory3
