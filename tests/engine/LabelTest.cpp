/*
 * Draws LabelTTF text with a headless renderer and judges it by counting the pixels that differ
 * from the background, because the system font that stands in for the game's fonts can vary
 * between machines. Labels are placed in the bottom-left corner, drawn and read back as pixels.
 * The limits are therefore loose, while the counts of log lines and text renders are exact.
 */
#include "RendererTestSupport.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

class LabelTest : public DrawingTest {
protected:
    static constexpr int kLabelW = 256;
    static constexpr int kLabelH = 64;

    void SetUp() override {
        // The base set-up goes first, so that the label-sized renderer created next is the one the
        // tests draw with.
        DrawingTest::SetUp();
        renderer_ = Renderer::create(Renderer::Backend::Headless, Size(kLabelW, kLabelH), "label");
        ASSERT_NE(renderer_, nullptr);
    }

    static LabelTTF* placed(LabelTTF* label) {
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(Vec2(0, 0));
        return label;
    }

    // Pixels that differ from the background, and the columns that hold any.
    static int inkCount(const Pixels& p, int& firstColumn, int& lastColumn) {
        int ink = 0;
        // Both start outside the picture, so the first differing pixel sets them both. With no ink
        // at all they stay at p.width and -1.
        firstColumn = p.width;
        lastColumn = -1;
        for (int row = 0; row < p.height; ++row) {
            for (int x = 0; x < p.width; ++x) {
                // The comparison is exact, so faint antialiased edge pixels count as ink too.
                if (!(p.atRow(x, row) == kBackground)) {
                    ++ink;
                    firstColumn = std::min(firstColumn, x);
                    lastColumn = std::max(lastColumn, x);
                }
            }
        }
        return ink;
    }
};

// The game's fonts are app assets, absent here: the label must stand in a Japanese system font.
constexpr const char* kGameFont = "PixelMplus12-Bold.ttf";

} // namespace

TEST_F(LabelTest, JapaneseTextInAMissingFontDrawsWithASystemFontAndLogsOnce) {
    // The other game font: no other test uses it, so its one log line is still to come.
    const char* font = "07LightNovelPOP.ttf";
    // Has to exist before the first label is created, since that is when the missing font is
    // logged.
    LogCapture log;
    LabelTTF* label = LabelTTF::create("ハムスター", font, 32);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "ハムスター");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(font));
    LabelTTF::create("ほし", font, 32);
    EXPECT_EQ(log.lines().size(), 1u);

    const Size size = label->getContentSize();
    // Five full-width glyphs at size 32 would take about 160 points; the limit of 80 leaves room
    // for narrower fonts.
    EXPECT_GT(size.width, 4 * 20.0f); // five full-width glyphs
    EXPECT_GT(size.height, 20.0f);
    int first = 0;
    int last = 0;
    EXPECT_GT(inkCount(draw(placed(label)), first, last), 100);
}

TEST_F(LabelTest, DifferentKanaDrawDifferentGlyphsNotMissingGlyphBoxes) {
    const Pixels ha = draw(placed(LabelTTF::create("ハ", kGameFont, 32)));
    const Pixels mu = draw(placed(LabelTTF::create("ム", kGameFont, 32)));
    int first = 0;
    int last = 0;
    ASSERT_GT(inkCount(ha, first, last), 20);
    // A font without these kana would draw the same placeholder box twice, and the two pictures
    // would be equal.
    EXPECT_NE(ha, mu);
}

TEST_F(LabelTest, ColourTintsTheTextWithoutRenderingItAgain) {
    LabelTTF* label = placed(LabelTTF::create("100", kGameFont, 29));
    // Creating the label may already have rendered the text, so later counts are compared with
    // this one.
    const int renders = label->getRenderCount();
    label->setColor(Color3B{255, 0, 0});
    // Setting the text it already has must not render again either.
    label->setString("100");
    EXPECT_EQ(label->getRenderCount(), renders);

    const Pixels p = draw(label, Color4B{0, 0, 0, 255});
    int reds = 0;
    for (int row = 0; row < p.height; ++row) {
        for (int x = 0; x < p.width; ++x) {
            const Color4B c = p.atRow(x, row);
            // Pure red on black leaves green and blue at 0 even on the soft glyph edges, where
            // only red takes a value in between.
            EXPECT_EQ(c.g, 0);
            EXPECT_EQ(c.b, 0);
            reds += c.r > 128 ? 1 : 0;
        }
    }
    EXPECT_GT(reds, 20);

    label->setString("101");
    EXPECT_EQ(label->getRenderCount(), renders + 1);
    EXPECT_EQ(label->getString(), "101");
}

TEST_F(LabelTest, DimensionsPlaceTheTextByItsAlignment) {
    struct Case {
        TextAlignment align;
        int minFirst;
        int maxLast;
    };
    // In a 240-point box a short text sits left, in the middle or right.
    const Case cases[] = {
        {TextAlignment::LEFT, 0, 80},
        {TextAlignment::CENTER, 60, 180},
        {TextAlignment::RIGHT, 160, 240},
    };
    for (const Case& c : cases) {
        // Two glyphs at size 24 are about 48 points wide, so in the 240-point box they should span
        // roughly 0 to 48, 96 to 144 or 192 to 240. The limits in the table leave a margin around
        // each.
        LabelTTF* label = placed(LabelTTF::create("ハム", kGameFont, 24, Size(240, 40), c.align,
                                                  VerticalTextAlignment::CENTER));
        EXPECT_EQ(label->getContentSize(), Size(240, 40));
        int first = 0;
        int last = 0;
        ASSERT_GT(inkCount(draw(label), first, last), 20);
        EXPECT_GE(first, c.minFirst);
        EXPECT_LE(last, c.maxLast);
    }
}

TEST_F(LabelTest, AnEmptyStringDrawsNothing) {
    LabelTTF* label = placed(LabelTTF::create("", kGameFont, 24));
    int first = 0;
    int last = 0;
    EXPECT_EQ(inkCount(draw(label), first, last), 0);
    // The label that drew nothing must start drawing once it gets text, without being created
    // anew.
    label->setString("テキスト");
    EXPECT_GT(inkCount(draw(label), first, last), 20);
}
