/*
 * Checks how labels turn numbers and strings into what is drawn, once with glyph sprites taken
 * from a batch node's sheets and once with a TrueType label. A test builds a label, calls its
 * update methods or steps frames, and reads back the cells, sprite counts or strings shown. Both
 * test labels add each amount to their stored number, so the expected values are running totals. A
 * batch node or a label node has to be set before an update can draw; without it the update logs a
 * line.
 */
#include "base/TextTestSupport.h"
#include "data/GameConstData.h"
#include "engine/ActionIntervals.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "lib/tool/text/TextInfo.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using hamcam::test::shownCells;
using hamcam::test::TestBatchNode;
using hamcam::test::TestNumberLabel;
using hamcam::test::TestTtfLabel;

class BaseTextSpriteTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // Quiet mode does not hide lines from LogCapture: the tests below still find their
        // messages in it.
        engine::setLogQuiet(true);
        scene = engine::Scene::create();
        runScene(scene);
    }
    void TearDown() override {
        // Undoes the switch made in SetUp, which would otherwise stay on for later tests in the
        // same process.
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    // The batch node is set before the label joins the scene, because the drawing in the first
    // frame needs a sheet to take its glyphs from. With kind 0 there is no such drawing, so the
    // label stays empty until the test updates it.
    TestNumberLabel* numberLabel(int initKind) {
        TestNumberLabel* label = TestNumberLabel::create();
        label->setBatchNode(TestBatchNode::create(), TestBatchNode::kWide);
        label->getTextSprite()->setTextAlign(lib::tool::text::TextInfo::TEXT_ALIGN_LEFT);
        label->playInitUpdate(initKind);
        scene->addChild(label);
        return label;
    }

    engine::Scene* scene = nullptr;
};

TEST_F(BaseTextSpriteTest, DrawsItsInitialValueOnceInItsFirstFrame) {
    TestNumberLabel* shown = numberLabel(BaseTextInfo::DATA_KIND_NUM);
    TestNumberLabel* silent = numberLabel(0);
    EXPECT_EQ(shown->getTextSprite()->getTextCount(), 0);
    step();
    EXPECT_EQ(shown->updates, 1);
    EXPECT_TRUE(shown->isConfirmEnd(BaseTextInfo::CONFIRM_INIT_LABEL));
    EXPECT_EQ(shownCells(shown->getTextSprite(), 28), (std::vector<int>{0}));
    EXPECT_EQ(silent->updates, 0);
    EXPECT_EQ(silent->getTextSprite()->getTextCount(), 0);
    step(5);
    EXPECT_EQ(shown->updates, 1);

    // The first frame added 0, so the total is 0 + 1234. Cells are 28 wide on this sheet, and a
    // glyph's cell is its texture x divided by 28.
    shown->updateInfo(1234);
    EXPECT_EQ(shownCells(shown->getTextSprite(), 28), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(BaseTextSpriteTest, WithoutABatchNodeItLogsInsteadOfDrawing) {
    TestNumberLabel* label = TestNumberLabel::create();
    scene->addChild(label);
    engine::LogCapture log;
    label->updateInfo(5);
    EXPECT_TRUE(log.contains("バッチがない"));
    EXPECT_EQ(label->getTextSprite()->getTextCount(), 0);
}

TEST_F(BaseTextSpriteTest, OnlyTheLastCompareAlphabetsGlyphsRemain) {
    TestNumberLabel* label = numberLabel(0);
    // With no alphabet added, the digits map to the cells of their own value and "+" to cell 10.
    label->setStringData("12+3");
    label->updateTextInfo(BaseTextInfo::DATA_KIND_STRING);
    EXPECT_EQ(shownCells(label->getTextSprite(), 28), (std::vector<int>{1, 2, 10, 3}));

    label->addCmpString("0123456789");
    label->addCmpString("+");
    label->updateTextInfo(BaseTextInfo::DATA_KIND_STRING);
    // "+" is the first character of the last alphabet: cell 0.
    EXPECT_EQ(shownCells(label->getTextSprite(), 28), (std::vector<int>{0}));
    EXPECT_EQ(label->getBatchNode()->getSheet(TestBatchNode::kWide)->getChildrenCount(), 1u);
}

TEST_F(BaseTextSpriteTest, ActionsToOutRunACopyOnEveryGlyph) {
    TestNumberLabel* label = numberLabel(0);
    label->updateInfo(345);
    // Both actions count as a single running action on each glyph, hence the expected 1.
    label->createActionToOut({engine::MoveBy::create(1, {0, 30}), engine::FadeOut::create(0.5f)});
    for (auto* glyph : label->getTextSprite()->getGlyphs()) {
        EXPECT_EQ(glyph->getBaseSprite()->numberOfRunningActions(), 1u);
    }
    // Two seconds outlast both actions, even if they ran one after the other (1 + 0.5).
    stepSeconds(2);
    for (auto* glyph : label->getTextSprite()->getGlyphs()) {
        EXPECT_FLOAT_EQ(glyph->getBaseSprite()->getPositionY(), 30);
        EXPECT_EQ(glyph->getBaseSprite()->getOpacity(), 0);
    }
    label->createActionToOut({engine::MoveBy::create(1, {0, 30})});
    // An empty list leaves nothing running, not even the move started just before.
    label->createActionToOut({});
    for (auto* glyph : label->getTextSprite()->getGlyphs()) {
        EXPECT_EQ(glyph->getBaseSprite()->numberOfRunningActions(), 0u);
    }
}

TEST_F(BaseTextSpriteTest, AnotherBatchNodeTakesTheGlyphsAlong) {
    TestNumberLabel* label = numberLabel(0);
    label->updateInfo(12);
    BaseBatchNode* first = label->getBatchNode();
    ASSERT_EQ(first->getSheet(TestBatchNode::kWide)->getChildrenCount(), 2u);
    // The swap empties the text at once and redraws nothing. The number 12 survives it, so adding
    // 0 afterwards is enough to get two glyphs on the narrow sheet.
    label->setBatchNode(TestBatchNode::create(), TestBatchNode::kNarrow);
    EXPECT_EQ(label->getTextSprite()->getTextCount(), 0);
    label->updateInfo(0);
    EXPECT_EQ(label->getBatchNode()->getSheet(TestBatchNode::kNarrow)->getChildrenCount(), 2u);
}

TEST_F(BaseTextSpriteTest, TrueTypeLabelsShowPlainDecimalsAndTexts) {
    TestTtfLabel* label = TestTtfLabel::create();
    label->playInitUpdate(BaseTextInfo::DATA_KIND_STRING);
    scene->addChild(label);
    engine::LogCapture log;
    // The amount is stored before drawing is tried, so the number becomes 3 although no label
    // exists yet. The later totals build on it: 3 + 1234564 = 1234567, then 1234567 - 1234570 =
    // -3.
    label->updateInfo(3);
    EXPECT_TRUE(log.contains("ラベルがない"));

    label->createLabelInfo("", data::GameConstData::FONT_DEFAULT, 24, 2);
    ASSERT_NE(label->getLabel(), nullptr);
    EXPECT_EQ(label->getLabel()->getZOrder(), 2);
    // Three frames, yet a single "Init": the initial update is not repeated.
    step(3);
    EXPECT_EQ(label->stringUpdates, (std::vector<std::string>{"Init"}));
    EXPECT_EQ(label->getLabel()->getString(), "Init");

    label->updateInfo(1234564);
    EXPECT_EQ(label->getLabel()->getString(), "1234567");
    label->updateInfo(-1234570);
    EXPECT_EQ(label->getLabel()->getString(), "-3");
    label->updateInfo(std::string("ハムスター"));
    EXPECT_EQ(label->getLabel()->getString(), "ハムスター");

    // A new label replaces the old one.
    label->createLabelInfo("x", data::GameConstData::FONT_POP, 12);
    EXPECT_EQ(label->getLabel()->getString(), "x");
    int labels = 0;
    for (engine::Node* child : label->getChildren()) {
        labels += dynamic_cast<engine::LabelTTF*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(labels, 1);
}

TEST_F(BaseTextSpriteTest, ANumberLabelInitKindDrawsZeroAsTheCurrentValue) {
    TestTtfLabel* label = TestTtfLabel::create();
    label->createLabelInfo("", data::GameConstData::FONT_DOT, 24);
    label->playInitUpdate(BaseTextInfo::DATA_KIND_NUM);
    // The initial update passes 0 to updateInfo, which adds it to the stored number, so 250 + 0 is
    // shown.
    label->setNumData(250);
    scene->addChild(label);
    step();
    EXPECT_EQ(label->numUpdates, (std::vector<int>{0}));
    EXPECT_EQ(label->getLabel()->getString(), "250");
}

} // namespace
