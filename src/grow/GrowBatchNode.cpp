/*
 * Adds a creation function to the shared digit batch node.
 */
#include "grow/GrowBatchNode.h"

namespace grow {

GrowBatchNode* GrowBatchNode::create() {
    return engine::createAutoreleased<GrowBatchNode>();
}

} // namespace grow
