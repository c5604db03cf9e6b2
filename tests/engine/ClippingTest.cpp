/*
 * Checks which pixels a clipping node lets through. A fill far larger than the surface goes under
 * the clip, and the drawn frame is compared pixel by pixel with the rectangle expected in surface
 * pixels. The cases cover a moved and scaled node, nested clips and a scaled design size.
 */
#include "RendererTestSupport.h"

#include "engine/ClippingRectNode.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

constexpr Color4B kFill{250, 200, 0, 255};

class ClippingTest : public DrawingTest {
protected:
    // Reaches from -500 to 500 in its parent's space, so it would paint the whole 64 x 48 surface
    // and any background left is the work of the clip.
    static LayerColor* fullFill() {
        LayerColor* layer = LayerColor::create(kFill, 1000, 1000);
        layer->setPosition(Vec2(-500, -500));
        return layer;
    }

    // The right and top edges are exclusive: Rect(10, 5, 20, 15) means x 10 to 29 and y 5 to 19.
    // An empty rectangle expects background everywhere.
    static void expectOnlyInside(const Pixels& p, const Rect& inside) {
        for (int y = 0; y < p.height; ++y) {
            for (int x = 0; x < p.width; ++x) {
                const bool in = x >= inside.getMinX() && x < inside.getMaxX() &&
                                y >= inside.getMinY() && y < inside.getMaxY();
                // ASSERT stops at the first wrong pixel instead of reporting thousands of them.
                ASSERT_EQ(p.at(x, y), in ? kFill : kBackground) << x << "," << y;
            }
        }
    }
};

} // namespace

TEST_F(ClippingTest, PixelsOutsideTheRectangleStayBackground) {
    ClippingRectNode* clip = ClippingRectNode::create(Rect(10, 5, 20, 15));
    clip->addChild(fullFill());
    expectOnlyInside(draw(clip), Rect(10, 5, 20, 15));
}

TEST_F(ClippingTest, TheRectangleIsInTheNodesOwnSpace) {
    // Moved by (4, 6) and scaled by 2 around its origin: (1, 1, 5, 3) covers (6, 8, 10, 6).
    ClippingRectNode* clip = ClippingRectNode::create(Rect(1, 1, 5, 3));
    clip->setPosition(Vec2(4, 6));
    clip->setScale(2);
    clip->addChild(fullFill());
    expectOnlyInside(draw(clip), Rect(6, 8, 10, 6));
}

TEST_F(ClippingTest, NestedClipsShowTheirIntersectionAndTheOuterClipComesBack) {
    ClippingRectNode* outer = ClippingRectNode::create(Rect(0, 0, 30, 30));
    ClippingRectNode* inner = ClippingRectNode::create(Rect(20, 10, 30, 30));
    inner->addChild(fullFill());
    outer->addChild(inner);
    RefPtr<Node> root(Node::create());
    root->addChild(outer);
    // The outer clip ends at 30 and the inner one starts at (20, 10), which leaves 10 x 20 pixels.
    expectOnlyInside(draw(root.get()), Rect(20, 10, 10, 20));

    // After the inner clip the outer one applies again to the outer clip's later children.
    LayerColor* after = fullFill();
    // The higher z draws this layer after the inner clip, so it fills 30 x 30 only if the outer
    // rectangle was restored.
    outer->addChild(after, 5);
    expectOnlyInside(draw(root.get()), Rect(0, 0, 30, 30));

    // Disjoint clips show nothing at all.
    outer->removeChild(after);
    // Starts at 40, beyond the outer clip's edge at 30.
    inner->setClippingRegion(Rect(40, 40, 5, 5));
    expectOnlyInside(draw(root.get()), Rect());
}

TEST_F(ClippingTest, ClipsFollowTheShowAllScale) {
    // A 32 x 24 design on the 64 x 48 surface: every design point is two pixels.
    renderer_->setDesignSize(Size(32, 24));
    ClippingRectNode* clip = ClippingRectNode::create(Rect(2, 3, 5, 4));
    clip->addChild(fullFill());
    expectOnlyInside(draw(clip), Rect(4, 6, 10, 8));
}
