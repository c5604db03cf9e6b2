/*
 * Checks that a batch node turns many sprites of one texture into a single draw call without
 * changing the picture. The tests build small trees, draw them through the shared drawing fixture,
 * then compare the returned pixels and the renderer's draw call count for that frame. They also
 * cover z-order inside a batch and a batch whose picture is missing.
 */
#include "RendererTestSupport.h"

#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"

#include <gtest/gtest.h>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

constexpr int kSprites = 12;

// Cuts a strip one pixel wide and six high from column i % 4 of the sheet and places it at x = 2 *
// i, leaving a gap between neighbours. For i = 5 that is column 1 at x = 10.
Sprite* digit(Texture2D* texture, int i) {
    Sprite* s = Sprite::createWithTexture(texture, Rect(static_cast<float>(i % 4), 0, 1, 6));
    s->setAnchorPoint(Vec2(0, 0));
    s->setPosition(Vec2(static_cast<float>(2 * i), 10));
    return s;
}

} // namespace

TEST_F(DrawingTest, ABatchNodeDrawsAllItsSpritesInOneSubmission) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png", 29);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(batch->getTexture(), TextureCache::instance().addImage("sheet.png"));
    for (int i = 0; i < kSprites; ++i) {
        batch->addChild(digit(batch->getTexture(), i));
    }
    RefPtr<Node> root(Node::create());
    root->addChild(batch);
    const Pixels batched = draw(root.get());
    EXPECT_EQ(renderer_->drawCallsThisFrame(), 1);

    // The same sprites loose, each followed by a sprite of another picture, cost one
    // submission each and give the same pixels where the batch drew.
    RefPtr<Node> loose(Node::create());
    Texture2D* sheet = TextureCache::instance().addImage("sheet.png");
    Texture2D* other = TextureCache::instance().addImage("bar.png");
    for (int i = 0; i < kSprites; ++i) {
        loose->addChild(digit(sheet, i));
        Sprite* far = Sprite::createWithTexture(other, Rect(0, 0, 1, 1));
        // Well clear of the row of digits, whose last strip stands at x = 22, so these sprites
        // cannot disturb the pixels compared below.
        far->setPosition(Vec2(60, 40));
        loose->addChild(far);
    }
    const Pixels unbatched = draw(loose.get());
    // The texture changes with every sprite, so nothing can be merged: 12 digits and 12 others
    // make 24 calls.
    EXPECT_EQ(renderer_->drawCallsThisFrame(), 2 * kSprites);
    for (int i = 0; i < kSprites; ++i) {
        // Row 12 lies inside the strips, which cover y 10 to 15.
        EXPECT_EQ(unbatched.at(2 * i, 12), batched.at(2 * i, 12));
    }
}

TEST_F(DrawingTest, ABatchNodeFollowsTheZOrderOfItsChildren) {
    SpriteBatchNode* batch = SpriteBatchNode::create("sheet.png");
    Sprite* below = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 1, 1));
    Sprite* above = Sprite::createWithTexture(batch->getTexture(), Rect(3, 5, 1, 1));
    for (Sprite* s : {below, above}) {
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(Vec2(5, 5));
        s->setScale(4);
    }
    // Added first but with the higher z, so insertion order alone would give the wrong sprite on
    // top.
    batch->addChild(above, 2);
    batch->addChild(below, 1);
    const Pixels p = draw(batch);
    // Both sprites cover 4 x 4 pixels from (5, 5), so this pixel shows whichever was drawn last.
    EXPECT_EQ(p.at(6, 6), rendertest::fixtureP(3, 5));
    EXPECT_EQ(renderer_->drawCallsThisFrame(), 1);
}

TEST_F(DrawingTest, ABatchNodeOfAMissingPictureStillDrawsItsSpritesAsPlaceholders) {
    SpriteBatchNode* batch = SpriteBatchNode::create("no_such_digits.png");
    ASSERT_NE(batch, nullptr);
    ASSERT_TRUE(batch->getTexture()->isPlaceholder());
    Sprite* s = Sprite::createWithTexture(batch->getTexture(), Rect(0, 0, 28, 36));
    batch->addChild(s);
    // The size comes from the rectangle asked for, even though the texture is only a placeholder.
    EXPECT_EQ(s->getContentSize(), Size(28, 36));
    const Pixels p = draw(batch);
    EXPECT_NE(p.at(0, 0), kBackground);
}
