/*
 * Provides the autoreleased digit batch node; its behaviour comes from the base.
 */
#include "star/StarBatchNode.h"

namespace star {

StarBatchNode* StarBatchNode::create() {
    return engine::createAutoreleased<StarBatchNode>();
}

} // namespace star
