/*
 * Draws colour layers through the DrawingTest fixture and reads the pixels back to check their
 * size, blending and opacity. Each test makes a LayerColor, hands it to draw() and probes single
 * pixels of the returned Pixels. Where blending matters the background is opaque black, so a pixel
 * shows just what the layer added.
 */
#include "RendererTestSupport.h"

#include "engine/LayerColor.h"

#include <gtest/gtest.h>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

TEST_F(DrawingTest, AColourLayerFillsTheVisibleSize) {
    LayerColor* layer = LayerColor::create(Color4B{255, 255, 255, 255});
    // Whatever its anchor, a layer puts its bottom-left corner at its position.
    EXPECT_EQ(layer->getContentSize(), Size(640, 960));
    layer->setContentSize(Size(kWidth, kHeight));
    const Pixels p = draw(layer);
    for (int y = 0; y < kHeight; y += 7) {
        for (int x = 0; x < kWidth; x += 5) {
            ASSERT_EQ(p.at(x, y), (Color4B{255, 255, 255, 255}));
        }
    }
}

TEST_F(DrawingTest, ASizedColourLayerCoversOnlyItsRectangleAndBlendsByItsAlpha) {
    struct Case {
        Color4B color;
        Color4B expected; // over the black background
    };
    const Case cases[] = {
        {Color4B{200, 100, 50, 255}, Color4B{200, 100, 50, 255}},
        {Color4B{200, 100, 50, 0}, Color4B{0, 0, 0, 255}},
        {Color4B{200, 0, 0, 128}, Color4B{100, 0, 0, 255}},
    };
    // The colour is weighted by its alpha: 200 at alpha 128 gives 200 * 128 / 255 = 100.4,
    // expected as 100. The tolerance of 1 below absorbs rounding in the blend.
    for (const Case& c : cases) {
        SCOPED_TRACE(rendertest::describe(c.color));
        LayerColor* layer = LayerColor::create(c.color, 10, 6);
        layer->setPosition(Vec2(20, 30));
        const Pixels p = draw(layer, Color4B{0, 0, 0, 255});
        const Color4B inside = p.at(25, 33);
        EXPECT_NEAR(inside.r, c.expected.r, 1);
        EXPECT_NEAR(inside.g, c.expected.g, 1);
        EXPECT_NEAR(inside.b, c.expected.b, 1);
        // The layer covers x 20..29 and y 30..35, so these three probes sit one pixel past its
        // left, right and top edges.
        EXPECT_EQ(p.at(19, 33), (Color4B{0, 0, 0, 255}));
        EXPECT_EQ(p.at(30, 33), (Color4B{0, 0, 0, 255}));
        EXPECT_EQ(p.at(25, 36), (Color4B{0, 0, 0, 255}));
    }
}

TEST_F(DrawingTest, AColourLayerFadesWithItsOpacity) {
    LayerColor* layer = LayerColor::create(Color4B{0, 0, 250, 255}, 8, 8);
    layer->setOpacity(0);
    EXPECT_EQ(draw(layer, Color4B{0, 0, 0, 255}).at(2, 2), (Color4B{0, 0, 0, 255}));
    layer->setOpacity(255);
    EXPECT_EQ(draw(layer, Color4B{0, 0, 0, 255}).at(2, 2), (Color4B{0, 0, 250, 255}));
}
