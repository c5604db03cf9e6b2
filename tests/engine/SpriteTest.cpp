/*
 * Draws single sprites and reads the pixels back to check size, placement, flipping, tint and
 * opacity, and the placeholder shown for a missing picture or frame. A test makes a sprite,
 * usually puts its bottom-left corner on a known pixel with placed, and passes it to draw. The
 * result is compared with fixtureP, whose rows count from the top, while at() counts from the
 * bottom, hence the reversed y in the loops. Edge checks pair the last pixel inside with the first
 * one outside.
 */
#include "RendererTestSupport.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::fixtureP;
using rendertest::Pixels;

namespace {

// The two colours of the placeholder's checker.
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Moves the anchor from the centre to the bottom-left corner, so that the position names the first
// pixel covered. Returns the same sprite, so it can wrap a create call.
Sprite* placed(Sprite* sprite, float x, float y) {
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(Vec2(x, y));
    return sprite;
}

} // namespace

TEST_F(DrawingTest, AMissingPictureGivesAPlaceholderSpriteAndOneLogLine) {
    LogCapture log;
    Sprite* sprite = Sprite::create("no_such_picture.png");
    ASSERT_NE(sprite, nullptr);
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    // Nothing tells the size of a missing picture, so the placeholder's own 64 x 64 is used.
    EXPECT_EQ(sprite->getContentSize(), Size(64, 64));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("no_such_picture.png"));

    // Asking again (every frame, every screen) adds nothing to the log.
    Sprite::create("no_such_picture.png");
    // Going to the cache directly shares the same once-only log as going through a sprite.
    TextureCache::instance().addImage("no_such_picture.png");
    EXPECT_EQ(log.lines().size(), 1u);

    // The checker is visible: 8-point cells of magenta and black, magenta at the top left.
    const Pixels p = draw(placed(sprite, 0, 0));
    // atRow counts from the top, so (0, 0) is the top-left cell. One cell along the colour
    // changes, and one cell along and down it changes back.
    EXPECT_EQ(p.atRow(0, 0), kMagenta);
    EXPECT_EQ(p.atRow(8, 0), kBlack);
    EXPECT_EQ(p.atRow(8, 8), kMagenta);
}

// The frame name has a once-only log line too, although no sheet was ever loaded.
TEST_F(DrawingTest, AMissingFrameGivesAPlaceholderSpriteAndOneLogLine) {
    LogCapture log;
    Sprite* sprite = Sprite::createWithSpriteFrameName("no_such_frame.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    Sprite::createWithSpriteFrameName("no_such_frame.png");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("no_such_frame.png"));
}

// The rectangle given by the caller is the best size known, so it replaces the 64 x 64 default.
// The sprite covers x 0 to 29 and y 0 to 9; (29, 9) is its last pixel, while x = 30 and y = 10 are
// just outside.
TEST_F(DrawingTest, AMissingPictureWithARectangleTakesTheRectanglesSize) {
    Sprite* sprite = Sprite::create("no_such_strip.png", Rect(0, 0, 30, 10));
    EXPECT_EQ(sprite->getContentSize(), Size(30, 10));
    const Pixels p = draw(placed(sprite, 0, 0));
    EXPECT_NE(p.at(29, 9), kBackground);
    EXPECT_EQ(p.at(30, 9), kBackground);
    EXPECT_EQ(p.at(0, 10), kBackground);
}

TEST_F(DrawingTest, ASubRectangleOfAPictureShowsOnlyThatPart) {
    // Columns 1..2 and rows 2..4 (from the top) of the upright picture P in sheet.png.
    Sprite* sprite = placed(Sprite::create("sheet.png", Rect(1, 2, 2, 3)), 10, 10);
    EXPECT_EQ(sprite->getContentSize(), Size(2, 3));
    const Pixels p = draw(sprite);
    for (int yDown = 0; yDown < 3; ++yDown) {
        for (int x = 0; x < 2; ++x) {
            // The sprite is 3 high with its bottom at y = 10, so its top row is y = 12. That row
            // shows picture row 2, and y = 10 shows row 4.
            EXPECT_EQ(p.at(10 + x, 12 - yDown), fixtureP(1 + x, 2 + yDown));
        }
    }
    EXPECT_EQ(p.at(12, 10), kBackground);
    EXPECT_EQ(p.at(10, 13), kBackground);
}

TEST_F(DrawingTest, FlipsMirrorThePicture) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    struct Case {
        bool flipX;
        bool flipY;
    };
    for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
        // The rotated frame is tried as well, because a flip must mirror the picture as seen, not
        // as it lies turned in the sheet.
        for (const char* frame : {"plain.png", "turned.png"}) {
            SCOPED_TRACE(std::string(frame) + (c.flipX ? " x" : "") + (c.flipY ? " y" : ""));
            Sprite* sprite = placed(Sprite::createWithSpriteFrameName(frame), 20, 20);
            sprite->setFlipX(c.flipX);
            sprite->setFlipY(c.flipY);
            const Pixels p = draw(sprite);
            for (int yDown = 0; yDown < 6; ++yDown) {
                for (int x = 0; x < 4; ++x) {
                    // Mirrored indexes in a 4 x 6 picture: column 0 shows column 3, and row 0
                    // shows row 5.
                    const int sx = c.flipX ? 3 - x : x;
                    const int sy = c.flipY ? 5 - yDown : yDown;
                    ASSERT_EQ(p.at(20 + x, 25 - yDown), fixtureP(sx, sy)) << x << "," << yDown;
                }
            }
        }
    }
}

TEST_F(DrawingTest, ColourTintsAndOpacityBlendsOverWhatIsBelow) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    Sprite* tinted = placed(Sprite::createWithSpriteFrameName("plain.png"), 10, 10);
    tinted->setColor(Color3B{255, 0, 128});
    const Color4B p00 = fixtureP(0, 0);
    // Over opaque black the pixel holds only what the sprite adds, so the expected values need no
    // background share.
    Pixels p = draw(tinted, Color4B{0, 0, 0, 255});
    // The top-left pixel of the picture: the bottom is at y = 10 and the height is 6, so the top
    // row is y = 15.
    const Color4B shown = p.at(10, 15);
    // Each channel is scaled by the tint: red by 255/255 stays, green by 0 vanishes, and blue by
    // 128/255 is about halved. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(shown.r, p00.r, 1);
    EXPECT_EQ(shown.g, 0);
    EXPECT_NEAR(shown.b, p00.b / 2, 1);

    Sprite* faded = placed(Sprite::createWithSpriteFrameName("plain.png"), 10, 10);
    // At zero opacity nothing of the sprite may show, leaving the clear colour exactly.
    faded->setOpacity(0);
    p = draw(faded, Color4B{0, 0, 0, 255});
    EXPECT_EQ(p.at(10, 15), (Color4B{0, 0, 0, 255}));

    // The same sprite is drawn again, so a change of opacity after a first draw has to take
    // effect. At 128 of 255 about half the blue remains.
    faded->setOpacity(128);
    p = draw(faded, Color4B{0, 0, 0, 255});
    EXPECT_NEAR(p.at(10, 15).b, p00.b / 2, 2);
}

TEST_F(DrawingTest, ASpriteIsCentredOnItsPositionAndScalesAroundIt) {
    Sprite* sprite = Sprite::create("bar.png"); // 20 x 4
    sprite->setPosition(Vec2(32, 24));
    sprite->setScale(2);
    const Pixels p = draw(sprite);
    // 40 x 8 points centred on (32, 24): x 12..52, y 20..28.
    EXPECT_NE(p.at(12, 20), kBackground);
    // The far edges are exclusive: 51 and 27 are the last pixels inside, 52 and 28 the first
    // outside.
    EXPECT_NE(p.at(51, 27), kBackground);
    EXPECT_EQ(p.at(11, 24), kBackground);
    EXPECT_EQ(p.at(52, 24), kBackground);
    EXPECT_EQ(p.at(32, 28), kBackground);
    EXPECT_EQ(p.at(32, 19), kBackground);
}

TEST_F(DrawingTest, ChangingTheFrameShowsTheNewPictureAtItsSize) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("plain.png");
    SpriteFrame* trimmed = SpriteFrameCache::instance().spriteFrameByName("trimmed.png");
    sprite->setDisplayFrame(trimmed);
    // The size follows the new frame's untrimmed 8 x 10, not the 4 x 6 picture stored in the
    // sheet.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 10));
    EXPECT_TRUE(sprite->isFrameDisplayed(trimmed));
    EXPECT_EQ(sprite->getSpriteFrame(), trimmed);
}
