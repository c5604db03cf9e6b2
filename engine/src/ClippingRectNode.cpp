#include "engine/ClippingRectNode.h"

#include "engine/Renderer.h"

#include <algorithm>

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

Rect ClippingRectNode::clipInDesign(const AffineTransform& parentToWorld) const {
    const AffineTransform world = parentToWorld.after(nodeToParentTransform());
    const Vec2 corners[4] = {world.apply(region_.origin),
                             world.apply(Vec2(region_.getMaxX(), region_.getMinY())),
                             world.apply(Vec2(region_.getMaxX(), region_.getMaxY())),
                             world.apply(Vec2(region_.getMinX(), region_.getMaxY()))};
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

void ClippingRectNode::visit(Renderer& renderer, const DrawState& state) {
    if (!isVisible()) {
        return;
    }
    if (!enabled_) {
        Node::visit(renderer, state);
        return;
    }
    renderer.pushScissor(clipInDesign(state.parentToWorld));
    Node::visit(renderer, state);
    renderer.popScissor();
}

} // namespace engine
