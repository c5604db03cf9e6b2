/*
 * Checks that numbers get a comma between groups of three digits in English and none in Japanese,
 * both as glyph sprites cut from a digit sheet and as plain strings. The sprite tests share a
 * fixture that puts a number label on a running scene. Each sets the language first, then the
 * label's sheet or layout settings, and then calls updateInfo, which draws the number with
 * whatever is set at that moment. Results are read back from the glyph sprites as cell numbers and
 * edges, so a wrong picture fails even if the reported width is right. The last test repeats the
 * check on the real grow screen.
 */
#include "base/BasePointLabel.h"
#include "base/TextTestSupport.h"
#include "data/GrowTag.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "lib/Language.h"
#include "lib/Texts.h"
#include "lib/tool/text/TextInfo.h"
#include "support/GameScreenFixture.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using hamcam::test::shownCells;
using hamcam::test::TestBatchNode;
using hamcam::test::TestNumberLabel;
using hamcam::test::textSpan;
using lib::Language;
using lib::tool::TextSprite;

// shownCells divides a glyph's left texture edge by the cell width and drops the remainder, so a
// comma cut from the middle of its cell still reads as 13.
constexpr int C = 13; // the comma's cell
constexpr int kPlus = 10;
constexpr int kMinus = 11;

// The language the platform prefers for one test, back to none afterwards.
class LanguageScope {
public:
    // The preference is global to the process, so it has to be set before the number is drawn and
    // must outlive the drawing.
    explicit LanguageScope(std::optional<Language::Code> code) {
        Language::setPlatformPreference(code);
    }
    // Resets to no preference rather than to the earlier one, so scopes must not be nested: the
    // inner one's end would also clear the outer one's language.
    ~LanguageScope() { Language::setPlatformPreference(std::nullopt); }
    // A copy would clear the preference when it died, while the original was still in use.
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

struct GroupCase {
    Language::Code language;
    int value;
    bool sign;
    // The least number of digits: shorter numbers are padded with zeros, as 1234 with 6 becomes
    // 001234.
    int maxCount;
    std::vector<int> cells;
    float width; // at scale 1: 28 a digit or sign, 14 a comma
};

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << Language::name(c.language) << " " << c.value << (c.sign ? " signed" : "") << ", "
        << c.maxCount << " digits";
}

class ThousandsSeparatorTest : public hamcam::test::HeadlessFixture,
                               public ::testing::WithParamInterface<GroupCase> {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
        engine::Scene* scene = engine::Scene::create();
        label = TestNumberLabel::create();
        batch = TestBatchNode::create();
        // The sheet has to be in place before the first updateInfo, which draws from it.
        label->setBatchNode(batch, TestBatchNode::kComma);
        scene->addChild(label);
        runScene(scene);
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }
    TextSprite* text() const { return label->getTextSprite(); }

    // Borrowed pointers: the label lives in the scene's child list, and the tests never delete
    // either one.
    TestNumberLabel* label = nullptr;
    TestBatchNode* batch = nullptr;
};

// Glyph by glyph from the left: each one starts where the one before it ended.
void expectAbutting(const TextSprite* text) {
    std::vector<std::pair<float, float>> spans;
    for (auto* glyph : text->getGlyphs()) {
        engine::Sprite* sprite = glyph->getBaseSprite();
        const float half = sprite->getContentSize().width * sprite->getScaleX() / 2;
        spans.emplace_back(sprite->getPositionX() - half, sprite->getPositionX() + half);
    }
    // Sorted by left edge, so the check does not depend on the order in which the text keeps its
    // glyphs. With fewer than two glyphs there is nothing to compare.
    std::sort(spans.begin(), spans.end());
    for (std::size_t i = 1; i < spans.size(); ++i) {
        EXPECT_NEAR(spans[i].first, spans[i - 1].second, 1e-3f) << "glyph " << i;
    }
}

TEST_P(ThousandsSeparatorTest, EnglishGroupsThreeDigitsWithANarrowCommaAndJapaneseDoesNot) {
    const GroupCase& c = GetParam();
    LanguageScope language(c.language);
    // Sign and padding come before updateInfo, since that call lays the glyphs out.
    text()->setSign(c.sign);
    text()->setMaxCount(c.maxCount);
    label->updateInfo(c.value);
    EXPECT_EQ(shownCells(text(), 28), c.cells);
    EXPECT_FLOAT_EQ(text()->getTextWidth(), c.width);
    // The width is checked twice: as the text reports it, and as the distance between the
    // outermost sprite edges.
    const auto [left, right] = textSpan(text());
    EXPECT_NEAR(right - left, c.width, 1e-3f);
    expectAbutting(text());
}

using Code = Language::Code;
// The width counts 28 for a digit or sign and 14 for a comma, so 1,234 is 4 x 28 + 14 = 126.
// INT_MIN is included because its magnitude does not fit in an int, so simply negating it would
// overflow.
INSTANTIATE_TEST_SUITE_P(
    NumbersByLanguage, ThousandsSeparatorTest,
    ::testing::Values(
        GroupCase{Code::En, 1234, false, 1, {1, C, 2, 3, 4}, 126},
        GroupCase{Code::Ja, 1234, false, 1, {1, 2, 3, 4}, 112},
        GroupCase{Code::En, 999, false, 1, {9, 9, 9}, 84},
        GroupCase{Code::En, 0, false, 1, {0}, 28},
        GroupCase{Code::En, 1000000, false, 1, {1, C, 0, 0, 0, C, 0, 0, 0}, 7 * 28 + 2 * 14},
        GroupCase{Code::Ja, 1000000, false, 1, {1, 0, 0, 0, 0, 0, 0}, 7 * 28},
        GroupCase{Code::En, 123456, false, 1, {1, 2, 3, C, 4, 5, 6}, 6 * 28 + 14},
        GroupCase{Code::En, -1234, false, 1, {kMinus, 1, C, 2, 3, 4}, 5 * 28 + 14},
        GroupCase{Code::En, 1234, true, 1, {kPlus, 1, C, 2, 3, 4}, 5 * 28 + 14},
        // Padded numbers are counters and clocks: no separator among their zeros.
        GroupCase{Code::En, 1234, false, 6, {0, 0, 1, 2, 3, 4}, 6 * 28},
        GroupCase{Code::En,
                  INT_MIN,
                  false,
                  1,
                  {kMinus, 2, C, 1, 4, 7, C, 4, 8, 3, C, 6, 4, 8},
                  11 * 28 + 3 * 14}));

TEST_F(ThousandsSeparatorTest, ASheetWithoutTheCommaShowsPlainDigitsInEnglish) {
    LanguageScope language(Code::En);
    engine::LogCapture log;
    // This sheet ends at cell 12, so there is no cell 13 to cut a comma from.
    label->setBatchNode(TestBatchNode::create(), TestBatchNode::kWide);
    label->updateInfo(12345);
    EXPECT_EQ(shownCells(text(), 28), (std::vector<int>{1, 2, 3, 4, 5}));
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

// In a cell of an odd half (14 points) the comma takes 8 columns from a whole pixel, not 7 from
// half of one, which would draw it blurred.
TEST_F(ThousandsSeparatorTest, TheCommaOfASmallSheetStartsOnAWholePixel) {
    LanguageScope language(Code::En);
    label->setBatchNode(TestBatchNode::create(), TestBatchNode::kSmallComma);
    label->updateInfo(1234);
    ASSERT_EQ(shownCells(text(), 14), (std::vector<int>{1, C, 2, 3, 4}));
    for (auto* glyph : text()->getGlyphs()) {
        const engine::Rect rect = glyph->getBaseSprite()->getTextureRect();
        EXPECT_FLOAT_EQ(rect.origin.x, std::round(rect.origin.x));
        // The fourteenth cell starts at 13 x 14 = 182, so only the comma passes this test.
        if (rect.origin.x >= 13 * 14) {
            EXPECT_FLOAT_EQ(rect.size.width, 8.0f);
        }
    }
    EXPECT_FLOAT_EQ(text()->getTextWidth(), 4 * 14 + 8);
    expectAbutting(text());
}

struct FitCase {
    int value;
    // In points, compared with the width after scaling; 0 means no limit.
    float field;
    float scale;
    bool separated;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.value << " in " << c.field << " at " << c.scale;
}

class ThousandsFitTest : public ThousandsSeparatorTest {};

// A number that would outgrow its field with its commas shows its plain digits instead.
TEST_F(ThousandsFitTest, TheSeparatorsGoWhenTheyWouldTakeTheNumberPastItsField) {
    LanguageScope language(Code::En);
    for (const FitCase& c : {
             FitCase{987654321, 0, 1, true},        // no field: no limit
             FitCase{987654321, 280, 1, true},      // 9 x 28 + 2 x 14 = 280 fits exactly
             FitCase{987654321, 279, 1, false},     // one point short
             FitCase{987654321, 267, 0.95f, true},  // 280 at 0.95 is 266
             FitCase{987654321, 265, 0.95f, false}, //
             FitCase{98765432, 252, 1, true},       // 8 x 28 + 2 x 14
             FitCase{98765432, 240, 1, false},      // the plain 224 fits where 252 does not
         }) {
        SCOPED_TRACE(::testing::PrintToString(c));
        text()->setFieldWidth(c.field);
        text()->setFontScale(engine::Vec2(c.scale, c.scale));
        // updateInfo adds to the number already held. Without this reset the second case would
        // show 1975308642 and the third would overflow an int.
        label->setNumData(0);
        label->updateInfo(c.value);
        const std::vector<int> cells = shownCells(text(), 28);
        const bool separated = std::find(cells.begin(), cells.end(), C) != cells.end();
        EXPECT_EQ(separated, c.separated);
        // One comma for each full group of three after the first digit: 987654321 gives 9 + (9 -
        // 1) / 3 = 11 cells. The count holds for values without a minus sign, which would be taken
        // for a digit.
        EXPECT_EQ(cells.size(), std::to_string(c.value).size() +
                                    (separated ? (std::to_string(c.value).size() - 1) / 3 : 0));
        if (c.field > 0 && separated) {
            EXPECT_LE(text()->getTextWidth(), c.field + 1e-3f);
        }
        // Nothing left behind on the sheet from the try with commas.
        EXPECT_EQ(static_cast<int>(batch->getSheet(TestBatchNode::kComma)->getChildrenCount()),
                  text()->getTextCount());
    }
}

// The language is passed in directly, so neither an engine fixture nor a LanguageScope is needed.
// The -999 case makes sure the sign is not counted as a digit, which would put a comma right after
// it.
TEST(ThousandsTextTest, TrueTypeNumbersAndShareCountsGroupInEnglishOnly) {
    struct Case {
        long long value;
        const char* en;
        const char* ja;
    };
    for (const Case& c : {
             Case{0, "0", "0"},
             Case{999, "999", "999"},
             Case{1000, "1,000", "1000"},
             Case{-1234, "-1,234", "-1234"},
             Case{-999, "-999", "-999"},
             Case{1234567, "1,234,567", "1234567"},
             Case{LLONG_MIN, "-9,223,372,036,854,775,808", "-9223372036854775808"},
         }) {
        EXPECT_EQ(lib::Texts::number(c.value, Code::En), c.en);
        EXPECT_EQ(lib::Texts::number(c.value, Code::Ja), c.ja);
    }
}

// The grow screen's balance, centred 90 points from the right edge, keeps inside the screen.
class GrowBalanceFitTest : public hamcam::test::GameScreenFixture {};

TEST_F(GrowBalanceFitTest, TheBalanceStaysOnScreenWithOrWithoutItsCommas) {
    struct Case {
        Code language;
        int balance;
        bool separated;
    };
    for (const Case& c : {
             Case{Code::En, 98765432, true},
             Case{Code::En, 987654321, false},
             Case{Code::Ja, 98765432, false},
         }) {
        SCOPED_TRACE(std::string(Language::name(c.language)) + " " + std::to_string(c.balance));
        // Language and balance are both set before the screen is entered, so the label is built
        // with them; the scope ends with each pass of the loop.
        LanguageScope language(c.language);
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, c.balance);
        enter(SceneId::SCENE_GROW, State::FLOW_GROW_START);
        step(2);
        auto* point = actor<BasePointLabel>(data::GrowTag::GROW_CLASS_LABEL_STAR);
        ASSERT_NE(point, nullptr);
        const TextSprite* text = point->getTextSprite();
        const std::vector<int> cells = shownCells(text, 20);
        EXPECT_EQ(std::find(cells.begin(), cells.end(), C) != cells.end(), c.separated);
        const auto [left, right] = textSpan(text);
        // textSpan measures from the label's own origin, so the label's position is added to get
        // screen coordinates. The limits are the right edge at 640 and the middle at 320.
        EXPECT_LE(point->getPositionX() + right, 640.0f);
        EXPECT_GE(point->getPositionX() + left, 320.0f);
    }
}

} // namespace
