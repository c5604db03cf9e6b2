/*
 * Draws progress bars and compares their pixels with the source picture, then checks how
 * percentages are limited and animated. Most tests start from leftToRightBar() and change its
 * midpoint, rotation or percentage before drawing. Since each column of bar.png has its own
 * colour, a bar that squeezed the picture instead of cutting it would show wrong colours. The
 * action tests drive startWithTarget() and step() by hand, without a running scene.
 */
#include "RendererTestSupport.h"

#include "engine/ProgressActions.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

// bar.png is 20 x 4 with a colour per column: column x is (10x + 20, 100, 50).
Color4B barColumn(int x) {
    // The largest column, 19, gives 210, so the cast to a byte loses nothing.
    return {static_cast<std::uint8_t>(10 * x + 20), 100, 50, 255};
}

ProgressTimer* leftToRightBar(float percentage) {
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("bar.png"));
    bar->setType(ProgressTimer::Type::BAR);
    // The midpoint is where the bar grows from, and x 0 is the left edge. With a change rate of
    // (1, 0) the percentage affects the width alone and the full height stays visible.
    bar->setMidpoint(Vec2(0, 1));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(percentage);
    return bar;
}

} // namespace

class ProgressBarPercentTest : public DrawingTest, public ::testing::WithParamInterface<float> {};

TEST_P(ProgressBarPercentTest, ABarShowsTheLeftPartOfThePictureUncut) {
    const float percent = GetParam();
    ProgressTimer* bar = leftToRightBar(percent);
    bar->setPosition(Vec2(20, 20)); // centred: x 10..30, y 18..22
    const Pixels p = draw(bar);
    // The picture is 20 columns wide, so 50 percent shows columns 0..9. The percentages used here
    // all end on a whole column.
    const int shown = static_cast<int>(20 * percent / 100);
    for (int x = 0; x < 20; ++x) {
        for (int y = 18; y < 22; ++y) {
            const Color4B expected = x < shown ? barColumn(x) : kBackground;
            ASSERT_EQ(p.at(10 + x, y), expected) << "column " << x << " at " << percent << "%";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Percentages, ProgressBarPercentTest, ::testing::Values(0.f, 50.f, 100.f));

TEST_F(DrawingTest, ABarTurnedMinus90DegreesGrowsUpwards) {
    ProgressTimer* bar = leftToRightBar(50);
    bar->setRotation(-90);          // the picture's left edge comes to the bottom
    bar->setPosition(Vec2(20, 20)); // 4 wide, 20 high: x 18..22, y 10..30
    const Pixels p = draw(bar);
    for (int y = 10; y < 30; ++y) {
        // Row 10 holds column 0, the picture's left edge, and row 19 holds column 9, the last one
        // shown at 50 percent.
        const int column = y - 10; // the picture's column that lands on this row
        const Color4B expected = column < 10 ? barColumn(column) : kBackground;
        for (int x = 18; x < 22; ++x) {
            ASSERT_EQ(p.at(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(DrawingTest, ABarFromTheRightOrTheMiddleGrowsFromThere) {
    struct Case {
        Vec2 midpoint;
        int firstShown;
        int lastShown;
    };
    // From the right, 25 percent of 20 columns is 5: columns 15..19. From the middle, 20 percent
    // is 4 columns, two on each side of the centre: 8..11.
    for (const Case c : {Case{Vec2(1, 0), 15, 19}, Case{Vec2(0.5f, 0), 8, 11}}) {
        ProgressTimer* bar = leftToRightBar(c.midpoint.x == 1 ? 25.f : 20.f);
        bar->setMidpoint(c.midpoint);
        bar->setAnchorPoint(Vec2(0, 0));
        bar->setPosition(Vec2(10, 10));
        const Pixels p = draw(bar);
        for (int x = 0; x < 20; ++x) {
            const bool shown = x >= c.firstShown && x <= c.lastShown;
            ASSERT_EQ(p.at(10 + x, 11), shown ? barColumn(x) : kBackground) << x;
        }
    }
}

TEST_F(DrawingTest, ABarOfARotatedSheetFrameShowsTheSamePartAsTheUprightFrame) {
    SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
    Pixels shown[2];
    const char* frames[] = {"plain.png", "turned.png"};
    for (int i = 0; i < 2; ++i) {
        ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName(frames[i]));
        bar->setMidpoint(Vec2(0, 0));
        // Both axes change with the percentage here, so a mix-up of width and height in the turned
        // frame would show.
        bar->setBarChangeRate(Vec2(1, 1));
        bar->setPercentage(50);
        bar->setAnchorPoint(Vec2(0, 0));
        bar->setPosition(Vec2(10, 10));
        shown[i] = draw(bar);
    }
    // Half of each axis from the bottom-left corner: the 2 x 3 lower-left block of P.
    EXPECT_EQ(shown[0].at(10, 10), rendertest::fixtureP(0, 5));
    // The second index of fixtureP counts from the top while y counts from the bottom: y 12 is the
    // third row up of six, which is index 3.
    EXPECT_EQ(shown[0].at(11, 12), rendertest::fixtureP(1, 3));
    // The first column to the right of the block; the next check takes the first row above it.
    EXPECT_EQ(shown[0].at(12, 10), kBackground);
    EXPECT_EQ(shown[0].at(10, 13), kBackground);
    // Compares the whole image, so the turned frame must also leave the same pixels empty.
    EXPECT_EQ(shown[1], shown[0]);
}

TEST_F(DrawingTest, ANotANumberPercentageOrMidpointShowsAnEmptyBar) {
    ProgressTimer* bar = leftToRightBar(50);
    // Comparisons with NaN are false, so a plain check against 0 and 100 could let it through. The
    // bar is expected to store 0.
    bar->setPercentage(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar->getPercentage(), 0);
    bar->setPercentage(50);
    bar->setMidpoint(Vec2(std::numeric_limits<float>::quiet_NaN(), 1));
    // Only the NaN part is replaced by 0; the valid y is kept.
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 1));
    bar->setPercentage(std::numeric_limits<float>::quiet_NaN());
    bar->setPosition(Vec2(20, 20));
    const Pixels p = draw(bar);
    for (int x = 0; x < 20; ++x) {
        for (int y = 18; y < 22; ++y) {
            ASSERT_EQ(p.at(10 + x, y), kBackground) << "column " << x;
        }
    }
}

TEST_F(DrawingTest, PercentagesAreLimitedAndProgressActionsMoveThem) {
    ProgressTimer* bar = leftToRightBar(150);
    EXPECT_EQ(bar->getPercentage(), 100);
    bar->setPercentage(-3);
    EXPECT_EQ(bar->getPercentage(), 0);

    // Held by a RefPtr because no node runs the action and so none keeps it alive.
    RefPtr<ProgressTo> to(ProgressTo::create(1.0f, 80));
    bar->setPercentage(20);
    to->startWithTarget(bar);
    // Half of the second moves the bar half of the way from 20 to 80: 20 + 0.5 * 60 = 50.
    to->step(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 50);
    to->step(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 80);
    EXPECT_TRUE(to->isDone());

    RefPtr<ProgressFromTo> fromTo(ProgressFromTo::create(2.0f, 100, 0));
    // Starts from its own 100 and not from the bar's current 80. A quarter of the two seconds then
    // gives 75.
    fromTo->startWithTarget(bar);
    fromTo->step(0.5f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 75);
}
