/*
 * Draws a node and its children inside a rectangular scissor given in the node's own coordinates.
 */
#include "engine/ClippingRectNode.h"

#include "engine/Renderer.h"

namespace engine {

ClippingRectNode* ClippingRectNode::create() {
    return createAutoreleased<ClippingRectNode>();
}

ClippingRectNode* ClippingRectNode::create(const Rect& clippingRegion) {
    return createAutoreleased<ClippingRectNode>(clippingRegion);
}

bool ClippingRectNode::init() {
    return Node::init();
}

bool ClippingRectNode::init(const Rect& clippingRegion) {
    if (!Node::init()) {
        return false;
    }
    region_ = clippingRegion;
    return true;
}

// The node's own transform applies first, then its parent's, carrying the region into the space
// the scissor is given in.
Rect ClippingRectNode::clipInDesign(const AffineTransform& parentToWorld) const {
    return parentToWorld.after(nodeToParentTransform()).applyToRect(region_);
}

void ClippingRectNode::visit(Renderer& renderer, const DrawState& state) {
    if (!isVisible()) {
        return;
    }
    if (!enabled_) {
        Node::visit(renderer, state);
        return;
    }
    // Push and pop must stay paired around the visit, or the clip would reach nodes drawn later.
    renderer.pushScissor(clipInDesign(state.parentToWorld));
    Node::visit(renderer, state);
    renderer.popScissor();
}

} // namespace engine
