// Fill saving leaves out what an opaque quad covering the whole design area hides and draws opaque
// quads unblended; the pixels must be those of drawing everything, blended.
#include "RendererTestSupport.h"

#include "engine/LayerColor.h"
#include "engine/Node.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color4B;
using engine::Vec2;

// A 16 x 12 picture, every pixel its own colour; `holeAt` >= 0 makes that pixel see-through.
engine::Texture2D* picture(engine::Renderer& r, int width, int height, int holeAt = -1) {
    std::vector<unsigned char> rgba(static_cast<std::size_t>(width * height) * 4);
    for (int i = 0; i < width * height; ++i) {
        // The cast wraps modulo 256: pixel 37 gives 259, stored as 3. As 7 is odd, red values
        // repeat only after 256 pixels, and the largest picture here has 192.
        rgba[i * 4] = static_cast<unsigned char>(i * 7);
        rgba[i * 4 + 1] = static_cast<unsigned char>(255 - i * 3);
        rgba[i * 4 + 2] = static_cast<unsigned char>(i * 13);
        // The default holeAt of -1 equals no index, so the picture is then opaque throughout.
        rgba[i * 4 + 3] = i == holeAt ? 0 : 255;
    }
    return r.textureFromRgba(rgba.data(), width, height, "test picture");
}

// A picture stretched from the bottom-left corner over `width` x `height` points.
engine::Sprite* stretched(engine::Texture2D* texture, float width, float height) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    // With the anchor in the corner, scaling grows the picture to the right and upwards, and
    // setPosition places its bottom-left corner. A content width of 4 stretched to 10 gives a
    // scale of 2.5.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setScaleX(width / texture->getContentSize().width);
    sprite->setScaleY(height / texture->getContentSize().height);
    return sprite;
}

// A screen as the game builds one: a white base layer, then what the case puts over it, then a
// half-transparent badge and a half-transparent veil on top.
struct FillCase {
    const char* name;
    // Builds the covering node on demand, because its textures need the test's renderer and its
    // size depends on the design size.
    std::function<engine::Node*(engine::Renderer&, engine::Size design)> cover;
    // True if drawing the cover with fill saving on must skip at least one quad, here the white
    // base below it.
    bool leavesOut;
};

const std::vector<FillCase>& cases() {
    static const std::vector<FillCase> table = {
        {"full-screen opaque picture",
         [](engine::Renderer& r, engine::Size d) {
             return stretched(picture(r, 16, 12), d.width, d.height);
         },
         true},
        {"full-screen picture a little larger than the screen",
         [](engine::Renderer& r, engine::Size d) {
             engine::Sprite* s = stretched(picture(r, 16, 12), d.width + 1.25f, d.height + 0.5f);
             s->setPosition(-0.6f, -0.25f);
             return s;
         },
         true},
        {"picture turned a quarter, covering the screen",
         [](engine::Renderer& r, engine::Size d) {
             engine::Sprite* s = engine::Sprite::createWithTexture(picture(r, 12, 16));
             s->setScaleX(d.height / 12);
             s->setScaleY(d.width / 16);
             s->setRotation(90);
             s->setPosition(d.width / 2, d.height / 2);
             return s;
         },
         true},
        {"opaque colour layer",
         [](engine::Renderer&, engine::Size) {
             return engine::LayerColor::create(Color4B{90, 160, 30, 255});
         },
         true},
        {"picture with one see-through pixel",
         [](engine::Renderer& r, engine::Size d) {
             return stretched(picture(r, 16, 12, 77), d.width, d.height);
         },
         false},
        {"opaque picture drawn at opacity 254",
         [](engine::Renderer& r, engine::Size d) {
             engine::Sprite* s = stretched(picture(r, 16, 12), d.width, d.height);
             s->setOpacity(254);
             return s;
         },
         false},
        {"opaque picture one point short of the screen",
         [](engine::Renderer& r, engine::Size d) {
             return stretched(picture(r, 16, 12), d.width - 1, d.height);
         },
         false},
        {"opaque picture turned 30 degrees",
         [](engine::Renderer& r, engine::Size d) {
             engine::Sprite* s = engine::Sprite::createWithTexture(picture(r, 16, 12));
             s->setScale(12);
             s->setRotation(30);
             s->setPosition(d.width / 2, d.height / 2);
             return s;
         },
         false},
        {"colour layer at alpha 250",
         [](engine::Renderer&, engine::Size) {
             return engine::LayerColor::create(Color4B{90, 160, 30, 250});
         },
         false},
    };
    return table;
}

class FillSavingTest : public rendertest::DrawingTest {
protected:
    engine::Node* screen(const FillCase& c, engine::Size design) {
        engine::Node* root = engine::Node::create();
        root->addChild(engine::LayerColor::create(Color4B{255, 255, 255, 255}));
        root->addChild(c.cover(*renderer_, design));
        engine::Sprite* badge = stretched(picture(*renderer_, 4, 4, 5), 10, 10);
        badge->setPosition(7, 9);
        badge->setOpacity(128);
        root->addChild(badge);
        root->addChild(engine::LayerColor::create(Color4B{0, 0, 90, 100}));
        return root;
    }

    void checkEveryCase(engine::Size design) {
        renderer_->setDesignSize(design);
        for (const FillCase& c : cases()) {
            engine::RefPtr<engine::Node> root(screen(c, design));
            renderer_->setFillSaving(false);
            const rendertest::Pixels plain = draw(root.get());
            EXPECT_EQ(renderer_->quadsSkippedThisFrame(), 0) << c.name;
            renderer_->setFillSaving(true);
            const rendertest::Pixels saved = draw(root.get());
            EXPECT_EQ(renderer_->quadsSkippedThisFrame() > 0, c.leavesOut) << c.name;
            EXPECT_TRUE(saved == plain) << c.name << " changes the pixels";
        }
    }
};

TEST_F(FillSavingTest, PixelsAreThoseOfDrawingEverythingBlended) {
    checkEveryCase(engine::Size(kWidth, kHeight));
}

TEST_F(FillSavingTest, PixelsAreThoseOfDrawingEverythingBlendedWithLetterboxBars) {
    // A square design on a wider output: bars left and right stay black.
    checkEveryCase(engine::Size(kHeight, kHeight));
    // Reads back what the last case left on the output; column 2 lies in the left bar.
    const rendertest::Pixels bars = read();
    EXPECT_EQ(rendertest::describe(bars.at(2, 20)), rendertest::describe(Color4B{0, 0, 0, 255}));
}

TEST_F(FillSavingTest, WhatAPictureDrawnLaterCoversIsLeftOutUpToIt) {
    // Base colour, full-screen picture, a sprite over it, a second full-screen picture: only the
    // second picture and what comes after it remain.
    engine::Node* root = engine::Node::create();
    root->addChild(engine::LayerColor::create(Color4B{255, 255, 255, 255}));
    root->addChild(stretched(picture(*renderer_, 16, 12), kWidth, kHeight));
    root->addChild(stretched(picture(*renderer_, 4, 4, 3), 8, 8));
    root->addChild(stretched(picture(*renderer_, 8, 6), kWidth, kHeight));
    engine::Sprite* top = stretched(picture(*renderer_, 4, 4, 3), 8, 8);
    top->setPosition(20, 20);
    root->addChild(top);
    engine::RefPtr<engine::Node> keep(root);
    draw(root);
    // The three are the base colour, the first full-screen picture and the small sprite over it.
    // The test does not switch fill saving on, so it relies on the renderer starting with it on.
    EXPECT_EQ(renderer_->quadsSkippedThisFrame(), 3);
}

} // namespace

TEST_F(FillSavingTest, QuadsWhollyOutsideTheScreenAreLeftOutAndTheRestDrawn) {
    // One picture past each edge, one just touching the right edge from outside, one turned
    // 45 degrees whose box is outside, and one that reaches in by a few points: only that one
    // fills pixels, so only it may reach the back-end, and the pixels stay those of drawing all.
    engine::Node* root = engine::Node::create();
    root->addChild(engine::LayerColor::create(Color4B{255, 255, 255, 255}));
    const struct {
        float x, y, rotation;
    } places[] = {{-20, 10, 0},    {kWidth + 1, 10, 0}, {10, -20, 0},      {10, kHeight + 2, 0},
                  {kWidth, 10, 0}, {-30, -30, 45},      {kWidth - 3, 5, 0}};
    for (const auto& p : places) {
        engine::Sprite* s = stretched(picture(*renderer_, 4, 4, 3), 8, 8);
        s->setPosition(p.x, p.y);
        s->setRotation(p.rotation);
        root->addChild(s);
    }
    engine::RefPtr<engine::Node> keep(root);
    renderer_->setFillSaving(false);
    const rendertest::Pixels plain = draw(root);
    EXPECT_EQ(renderer_->quadsSkippedThisFrame(), 0);
    renderer_->setFillSaving(true);
    const rendertest::Pixels saved = draw(root);
    EXPECT_EQ(renderer_->quadsSkippedThisFrame(), 6);
    EXPECT_TRUE(saved == plain) << "leaving out what lies outside changes the pixels";
}
