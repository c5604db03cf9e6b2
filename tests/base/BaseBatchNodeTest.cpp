/*
 * Draws numbers and strings through a batch node into a text object and reads back which sheet
 * cells are shown and where they stand. The text carries the settings, such as kind, sign, digit
 * count, alignment and scale; createText turns a value into glyphs on the sheet of the text's
 * kind. The tests then look at both sides, the text's glyph list and the sheet's children, because
 * a redraw or a change of kind has to keep the two in step.
 */
#include "base/TextTestSupport.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"
#include "lib/tool/text/TextInfo.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using hamcam::test::shownCells;
using hamcam::test::TestBatchNode;
using hamcam::test::textSpan;
using lib::tool::TextSprite;
using lib::tool::text::TextInfo;

// Cells 0 to 9 hold the digits, so the signs come right after them.
constexpr int kPlus = 10;
constexpr int kMinus = 11;

class BaseBatchNodeTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
        engine::Scene* scene = engine::Scene::create();
        batch = TestBatchNode::create();
        text = TextSprite::create();
        scene->addChild(batch);
        scene->addChild(text);
        runScene(scene);
        // A kind must be chosen before drawing, as kind 0 draws nothing. The wide sheet has cells
        // 28 wide, the figure used in the expectations below.
        text->setBatchNodeKind(TestBatchNode::kWide);
    }
    void TearDown() override {
        // The quiet setting is not tied to the fixture and would carry over into later tests.
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    TestBatchNode* batch = nullptr;
    TextSprite* text = nullptr;
};

// maxCount is a least number of digits, not a limit: 7 with 3 gives 007, while 1234 with 2 keeps
// its four digits. The sign is not counted in it. Without sign only the plus is left out; a minus
// is shown either way.
struct NumberCase {
    int value;
    bool sign;
    int maxCount;
    std::vector<int> cells;
};

// Names the case in test lists, e.g. "-42 signed, 4 digits".
void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.value << (c.sign ? " signed" : "") << ", " << c.maxCount << " digits";
}

class BaseBatchNodeNumberTest : public BaseBatchNodeTest,
                                public ::testing::WithParamInterface<NumberCase> {};

TEST_P(BaseBatchNodeNumberTest, DrawsDigitsSignsAndLeadingZerosInTheirCells) {
    const NumberCase& c = GetParam();
    text->setSign(c.sign);
    text->setMaxCount(c.maxCount);
    ASSERT_TRUE(batch->createText(text, c.value));
    EXPECT_EQ(shownCells(text, 28), c.cells);
    // Every glyph has a place of its own, one cell apart.
    std::set<float> places;
    // Equal positions collapse in the set, so two glyphs on the same spot make it smaller than the
    // list of cells.
    for (auto* glyph : text->getGlyphs()) {
        places.insert(glyph->getBaseSprite()->getPositionX());
    }
    EXPECT_EQ(places.size(), c.cells.size());
    // A single glyph has no neighbour to measure against. The set is sorted, so its first two
    // entries are the two leftmost glyphs.
    if (places.size() > 1) {
        EXPECT_FLOAT_EQ(*std::next(places.begin()) - *places.begin(), 28.0f);
    }
    // The sheet must hold exactly this text's glyphs, with nothing left over from elsewhere.
    EXPECT_EQ(static_cast<int>(batch->getSheet(TestBatchNode::kWide)->getChildrenCount()),
              text->getTextCount());
}

// The edges are chosen for a reason: zero still needs one digit, the magnitude of INT_MIN does not
// fit in an int and so cannot be had by plain negation, and 22 digits is longer than any int, so
// the padding may not depend on the value's own length.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseBatchNodeNumberTest,
    ::testing::Values(NumberCase{0, false, 1, {0}}, NumberCase{0, false, 2, {0, 0}},
                      NumberCase{-5, false, 1, {kMinus, 5}}, NumberCase{5, true, 1, {kPlus, 5}},
                      NumberCase{1234, false, 1, {1, 2, 3, 4}},
                      NumberCase{1234, false, 2, {1, 2, 3, 4}},
                      NumberCase{7, true, 3, {kPlus, 0, 0, 7}},
                      NumberCase{-42, true, 4, {kMinus, 0, 0, 4, 2}},
                      NumberCase{INT_MAX, false, 1, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},
                      NumberCase{INT_MIN, false, 1, {kMinus, 2, 1, 4, 7, 4, 8, 3, 6, 4, 8}},
                      NumberCase{3, false, 22, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}}));

TEST_F(BaseBatchNodeTest, AlignedTextSpansItsScaledWidth) {
    text->setTextAlign(TextInfo::TEXT_ALIGN_LEFT);
    text->setTextCenterPosition({0, 0});
    // Four glyphs of 28 make the text 112 wide.
    batch->createText(text, 1234);
    auto [left, right] = textSpan(text);
    EXPECT_FLOAT_EQ(left, 0);
    EXPECT_FLOAT_EQ(right, 112);
    EXPECT_FLOAT_EQ(text->getTextWidth(), 112);

    // No second createText follows, so the change of scale must move the glyphs already drawn. The
    // new width is 112 * 0.95 = 106.4.
    text->setFontScale({0.95f, 1});
    std::tie(left, right) = textSpan(text);
    EXPECT_NEAR(left, 0, 1e-4);
    EXPECT_NEAR(right, 106.4, 1e-4);

    text->setTextAlign(TextInfo::TEXT_ALIGN_RIGHT);
    // With right alignment the given position is the right edge, so the text reaches from 193.6 to
    // 300.
    text->setTextCenterPosition({300, 10});
    std::tie(left, right) = textSpan(text);
    EXPECT_NEAR(left, 300 - 106.4, 1e-4);
    EXPECT_NEAR(right, 300, 1e-4);
    EXPECT_FLOAT_EQ(text->getGlyphs()[0]->getBaseSprite()->getPositionY(), 10);

    text->setTextAlign(TextInfo::TEXT_ALIGN_CENTER);
    std::tie(left, right) = textSpan(text);
    // Centred, half of 106.4 lies on each side of 300.
    EXPECT_NEAR(left, 300 - 53.2, 1e-4);
    EXPECT_NEAR(right, 300 + 53.2, 1e-4);
}

TEST_F(BaseBatchNodeTest, ARedrawReplacesEveryGlyph) {
    batch->createText(text, 100);
    ASSERT_EQ(text->getTextCount(), 3);
    // Goes from three digits to two on purpose: a glyph that was not removed would show up in both
    // counts.
    batch->createText(text, 99);
    EXPECT_EQ(text->getTextCount(), 2);
    EXPECT_EQ(batch->getSheet(TestBatchNode::kWide)->getChildrenCount(), 2u);
    EXPECT_EQ(shownCells(text, 28), (std::vector<int>{9, 9}));
}

TEST_F(BaseBatchNodeTest, SwitchingKindClearsTheOldSheetFirst) {
    batch->createText(text, 123);
    ASSERT_EQ(batch->getSheet(TestBatchNode::kWide)->getChildrenCount(), 3u);
    // The old sheet is emptied by the switch itself, before anything new is drawn; otherwise the
    // old digits would stay on a sheet the text no longer uses.
    batch->setBatchNodeKind(text, TestBatchNode::kNarrow);
    EXPECT_EQ(batch->getSheet(TestBatchNode::kWide)->getChildrenCount(), 0u);
    EXPECT_EQ(text->getTextCount(), 0);
    batch->createText(text, 45);
    EXPECT_EQ(batch->getSheet(TestBatchNode::kNarrow)->getChildrenCount(), 2u);
    EXPECT_EQ(batch->getCurrentKind(), TestBatchNode::kNarrow);
    EXPECT_EQ(shownCells(text, 20), (std::vector<int>{4, 5}));
    // Two cells of the narrow sheet, 20 each.
    EXPECT_FLOAT_EQ(text->getTextWidth(), 40);
}

TEST_F(BaseBatchNodeTest, KindZeroDrawsNothingAndAnUnknownKindKeepsTheSheet) {
    text->setBatchNodeKind(0);
    // Both forms of createText, for numbers and for strings, must refuse kind 0 and say so in
    // their result.
    EXPECT_FALSE(batch->createText(text, 5));
    EXPECT_FALSE(batch->createText(text, std::string("5")));
    EXPECT_EQ(text->getTextCount(), 0);

    text->setBatchNodeKind(TestBatchNode::kNarrow);
    batch->createText(text, 1);
    // A kind that the batch does not know leaves the narrow sheet current, and the 2 replaces the
    // 1 there, hence one child and not two.
    text->setBatchNodeKind(77);
    batch->createText(text, 2);
    EXPECT_EQ(batch->getCurrentKind(), TestBatchNode::kNarrow);
    EXPECT_EQ(batch->getSheet(TestBatchNode::kNarrow)->getChildrenCount(), 1u);
}

TEST_F(BaseBatchNodeTest, WithoutAnySheetSelectedNothingIsDrawn) {
    // Neither object is added to a scene, so these pointers keep them alive for the test.
    engine::RefPtr<TestBatchNode> fresh(TestBatchNode::create());
    engine::RefPtr<TextSprite> other(TextSprite::create());
    other->setBatchNodeKind(42);
    engine::LogCapture log;
    // True although no glyph appears, so the result does not tell whether anything was drawn; the
    // log does.
    EXPECT_TRUE(fresh->createText(other.get(), 7));
    EXPECT_EQ(other->getTextCount(), 0);
    EXPECT_TRUE(log.contains("数字のシートがない"));
}

TEST_F(BaseBatchNodeTest, ACellOutsideTheSheetShowsTheCheckerAndIsLogged) {
    text->setBatchNodeKind(TestBatchNode::kShort);
    engine::LogCapture log;
    // Picked so that one digit lies inside the short sheet and the other beyond its end.
    batch->createText(text, 19);
    // Fatal, because the two glyphs are read by index below.
    ASSERT_EQ(text->getTextCount(), 2);
    EXPECT_TRUE(log.contains("数字のシートが小さい"));
    auto cells = text->getGlyphs();
    // "1" is in the sheet, "9" is not; both keep the glyph size, so the layout holds.
    EXPECT_FALSE(cells[0]->getBaseSprite()->getTexture()->isPlaceholder());
    EXPECT_TRUE(cells[1]->getBaseSprite()->getTexture()->isPlaceholder());
    EXPECT_EQ(cells[1]->getBaseSprite()->getContentSize(), engine::Size(28, 36));
    EXPECT_FLOAT_EQ(text->getTextWidth(), 56);
}

TEST_F(BaseBatchNodeTest, TextsUseTheirAlphabetAndLeaveUnknownCharactersEmpty) {
    // The space has a cell too, number 12, after the two signs.
    batch->createText(text, std::string("1-2 +"));
    EXPECT_EQ(shownCells(text, 28), (std::vector<int>{1, kMinus, 2, 12, kPlus}));

    text->setTextAlign(TextInfo::TEXT_ALIGN_CENTER);
    batch->createText(text, std::string("1a2"));
    // The "a" gets no glyph but still takes up its place, so the outer edges are 3 * 28 = 84 apart
    // although only two glyphs exist.
    ASSERT_EQ(text->getTextCount(), 2);
    // Placed as three characters: the middle one is missing.
    auto [left, right] = textSpan(text);
    EXPECT_FLOAT_EQ(right - left, 84);

    // With an alphabet given, a character's position in it is its cell: in "ba" the a is 1 and the
    // b is 0.
    batch->createText(text, std::string("ab"), "ba");
    EXPECT_EQ(shownCells(text, 28), (std::vector<int>{1, 0}));
}

} // namespace
