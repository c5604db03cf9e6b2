#include "neglect/NeglectHarvestScene.h"

#include "base/BasePanel.h"
#include "base/BaseScrollBar.h"
#include "base/BaseScrollManager.h"
#include "base/BaseTextInfo.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/DataKey.h"
#include "data/GameConstData.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterDataAccessor.h"
#include "data/NeglectTag.h"
#include "data/State.h"
#include "engine/Renderer.h"
#include "game/GameScene.h"
#include "lib/WriteSaveData.h"
#include "neglect/NeglectHarvestContent.h"
#include "neglect/NeglectReceiveButton.h"
#include "support/GameScreenFixture.h"

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using data::NeglectTag;
using data::State;
using hamcam::test::GameScreenFixture;

namespace {

constexpr int kKinds = data::GameConstData::HAMSTER_MAX_KIND;
constexpr engine::Vec2 kReceiveButton{320, 200};
constexpr engine::Vec2 kCloseButton{320, 400};

// One row of the list as the player sees it: the food and how many of it.
using Row = std::pair<std::string, int>;

class NeglectHarvestSceneTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // The home screen would otherwise open the tutorial over itself.
        writer.writeBoolData(data::DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
    }

    // The home screen, loaded and running.
    void startOnHomeScreen() {
        ASSERT_NO_FATAL_FAILURE(enter(SceneId::SCENE_GAME, State::FLOW_GAME_START));
        home = runningLayerAs<game::GameScene>();
        ASSERT_NE(home, nullptr);
    }

    // Levels and idle counts per kind (kind order golden, djunga, roboro, canbel, black), then
    // the idle harvest pushed over the home screen as the common bar does, and loaded.
    void open(const std::array<int, kKinds>& levels, const std::array<int, kKinds>& counts) {
        startOnHomeScreen();
        pushIdleHarvest(levels, counts);
    }

    void pushIdleHarvest(const std::array<int, kKinds>& levels,
                         const std::array<int, kKinds>& counts) {
        for (int kind = 0; kind < kKinds; ++kind) {
            // Written raw: the writer would clamp the levels the test wants out of range.
            store().setInt(data::DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" +
                               std::to_string(kind),
                           levels[static_cast<std::size_t>(kind)]);
            store().setInt(data::DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER + "_" +
                               std::to_string(kind),
                           counts[static_cast<std::size_t>(kind)]);
        }
        changer()->pushScene(10, 0, State::FLOW_GAME_START);
        ASSERT_TRUE(stepUntilState(State::FLOW_NEGLECTHARVEST_START, 120));
        scene = runningLayerAs<neglect::NeglectHarvestScene>();
        ASSERT_NE(scene, nullptr);
        // Buttons act from the frame after they see their state.
        step();
    }

    BaseScrollManager* manager() const {
        return dynamic_cast<BaseScrollManager*>(
            scene->getChildByTag(NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL));
    }

    std::vector<neglect::NeglectHarvestContent*> rows() const {
        std::vector<neglect::NeglectHarvestContent*> out;
        for (Actor* actor : manager()->getContentChildren()) {
            if (auto* row = dynamic_cast<neglect::NeglectHarvestContent*>(actor)) {
                out.push_back(row);
            }
        }
        return out;
    }

    std::vector<Row> shownRows() const {
        std::vector<Row> out;
        for (neglect::NeglectHarvestContent* row : rows()) {
            out.emplace_back(row->getSaveKey(), row->getNumValue());
        }
        return out;
    }

    // The points per piece of a food, from the screen's own catalogue.
    int catalogPoint(const std::string& saveKey) const {
        int kind = data::HamsterDataAccessor::changeSaveKeyToIndex(saveKey);
        auto* keeper = dynamic_cast<data::BaseHamsterDataKeeper*>(
            scene->getChildByTag(data::HamsterDataAccessor::getHamsterDataTag(kind)));
        if (keeper == nullptr) {
            ADD_FAILURE() << "no keeper for " << saveKey;
            return 0;
        }
        for (int i = 0; i < keeper->getDataCount(); ++i) {
            if (keeper->getData(i)->getSaveKey() == saveKey) {
                return keeper->getData(i)->getPoint();
            }
        }
        ADD_FAILURE() << saveKey << " is not in the catalogue";
        return 0;
    }

    static int readInt(const std::string& key) { return store().getInt(key); }

    lib::WriteSaveData writer;
    game::GameScene* home = nullptr;
    neglect::NeglectHarvestScene* scene = nullptr;
};

struct SplitCase {
    const char* name;
    std::array<int, kKinds> levels;
    std::array<int, kKinds> counts;
    std::vector<Row> rows;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.name;
}

class NeglectSplit : public NeglectHarvestSceneTest,
                     public ::testing::WithParamInterface<SplitCase> {};

// The idle counts are shared out over each kind's foods by their rarity weights at the kind's
// level, rounded, with the rounding's leftover on the kind's first food; every food with pieces
// gets one row, 155 points below the one before; receiving pays point x pieces over the rows.
TEST_P(NeglectSplit, RowsFollowTheRarityWeightsAndReceivingPaysTheirPoints) {
    const SplitCase& c = GetParam();
    open(c.levels, c.counts);
    EXPECT_EQ(shownRows(), c.rows);

    int expected = 0;
    int n = 0;
    for (neglect::NeglectHarvestContent* row : rows()) {
        EXPECT_EQ(row->getPosition(), engine::Vec2(0, -155.0f * static_cast<float>(n++)));
        EXPECT_EQ(row->getPointValue(), catalogPoint(row->getSaveKey())) << row->getSaveKey();
        expected += row->getPointValue() * row->getNumValue();
    }
    tap(kReceiveButton);
    EXPECT_EQ(state(), State::FLOW_NEGLECTHARVEST_PANEL);
    EXPECT_EQ(readInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD), expected);
    for (int kind = 0; kind < kKinds; ++kind) {
        EXPECT_EQ(
            readInt(data::DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER + "_" + std::to_string(kind)),
            0)
            << kind;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NeglectSplit,
    ::testing::Values(
        // N weighs 70 at level 1, R and SR nothing: 5 x 70 / 210 = 1.67 -> 2, 2, then the 1
        // left.
        SplitCase{"GoldenLevel1Five",
                  {1, 1, 1, 1, 1},
                  {5, 0, 0, 0, 0},
                  {{"golden_sweetpotate", 2}, {"golden_watermelon", 2}, {"golden_bread", 1}}},
        // Every share rounds to 0; the one piece goes to the first food.
        SplitCase{"GoldenLevel1One", {1, 1, 1, 1, 1}, {1, 0, 0, 0, 0}, {{"golden_sweetpotate", 1}}},
        // The black kind has no N food: below level 5 it weighs nothing at all.
        SplitCase{"BlackBelowLevel5", {1, 1, 1, 1, 4}, {0, 0, 0, 0, 7}, {{"black_ago", 7}}},
        SplitCase{"NothingGathered", {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {}},
        // Djunga at level 5 weighs 3 x 70 + 3 x 21 + 1 = 274: 2.55 -> 3, 0.77 -> 1, 3, then the
        // 3 left; golden's rows come first.
        SplitCase{"TwoKindsInKindOrder",
                  {1, 5, 1, 1, 1},
                  {1, 10, 0, 0, 0},
                  {{"golden_sweetpotate", 1},
                   {"djunga_mitarashi", 3},
                   {"djunga_okonomi", 1},
                   {"djunga_takoyaki", 3},
                   {"djunga_chocodonuts", 3}}},
        // Stored values out of range: a level of 0 counts as 1 and 99 as 10, a negative count
        // as none and 999 as the cap of 50. Golden at level 10 weighs 289.
        SplitCase{"LevelZeroIsLevelOne",
                  {0, 1, 1, 1, 1},
                  {5, 0, 0, 0, 0},
                  {{"golden_sweetpotate", 2}, {"golden_watermelon", 2}, {"golden_bread", 1}}},
        SplitCase{"NegativeCountGivesNothing", {1, 1, 1, 1, 1}, {-5, 0, 0, 0, 0}, {}},
        SplitCase{"OverLargeLevelAndCount",
                  {99, 1, 1, 1, 1},
                  {999, 0, 0, 0, 0},
                  {{"golden_sweetpotate", 12},
                   {"golden_radish", 4},
                   {"golden_watermelon", 12},
                   {"golden_bread", 12},
                   {"golden_apple", 4},
                   {"golden_karaagebento", 1},
                   {"golden_icecream", 4},
                   {"golden_steamedbun", 1}}}),
    [](const ::testing::TestParamInfo<SplitCase>& p) { return std::string(p.param.name); });

TEST_F(NeglectHarvestSceneTest, ThePanelComesUpAfterReceivingAndItsButtonGoesBackHome) {
    open({1, 1, 1, 1, 1}, {5, 0, 0, 0, 0});
    auto* panel =
        dynamic_cast<BasePanel*>(scene->getChildByTag(NeglectTag::NEGLECT_CLASS_PANEL_CLOSE));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    // There is no way back before receiving.
    tap(kCloseButton);
    step(10);
    EXPECT_EQ(state(), State::FLOW_NEGLECTHARVEST_START);
    EXPECT_EQ(director().getSceneCount(), 2u);

    tap(kReceiveButton);
    ASSERT_EQ(state(), State::FLOW_NEGLECTHARVEST_PANEL);
    const int paid = readInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD);
    EXPECT_GT(paid, 0);
    // A second press cannot pay twice: the button is done with its state.
    step();
    tap(kReceiveButton);
    EXPECT_EQ(readInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD), paid);
    // The button under the still hidden panel does nothing.
    EXPECT_FALSE(panel->isVisible());
    tap(kCloseButton);
    EXPECT_EQ(director().getSceneCount(), 2u);
    step(6);
    EXPECT_TRUE(panel->isVisible());
    // A tap on the panel beside its button leaves the screen as it is.
    tap({320, 560});
    EXPECT_EQ(state(), State::FLOW_NEGLECTHARVEST_PANEL);
    step(6);
    ASSERT_TRUE(panel->isVisible());

    tap(kCloseButton);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    step();
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(runningLayer(), home);
}

TEST_F(NeglectHarvestSceneTest, ReceivingHoldsTheTotalAtTheCapAndKeepsPointsStillWaiting) {
    open({99, 1, 1, 1, 1}, {50, 0, 0, 0, 0});
    std::vector<neglect::NeglectHarvestContent*> shown = rows();
    ASSERT_EQ(shown.size(), 8u);
    auto* button = dynamic_cast<neglect::NeglectReceiveButton*>(
        scene->getChildByTag(NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE));
    ASSERT_NE(button, nullptr);

    int sum = 0;
    for (auto* row : shown) {
        sum += row->getPointValue() * row->getNumValue();
    }
    EXPECT_EQ(button->calcSumNeglectPoint(), sum);

    // The sum replaces whatever was pending.
    writer.writeIntegerData(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 100);
    button->executeContent();
    EXPECT_EQ(readInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD), sum);

    // Values that would wrap an int round stop at the largest total instead.
    auto* points =
        dynamic_cast<BaseTextInfo*>(shown[0]->getChildByTag(NeglectTag::NEGLECT_CLASS_LABEL_POINT));
    ASSERT_NE(points, nullptr);
    points->setNumData(2000000000);
    EXPECT_EQ(button->calcSumNeglectPoint(), data::GameConstData::MAX_TOTAL_POINT);
    writer.writeIntegerData(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 2000000000);
    button->executeContent();
    EXPECT_EQ(readInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD),
              data::GameConstData::MAX_TOTAL_POINT);
}

TEST_F(NeglectHarvestSceneTest, TheBarAndTheListMoveEachOther) {
    open({99, 1, 1, 1, 1}, {50, 0, 0, 0, 0});
    BaseScrollManager* list = manager();
    auto* bar = dynamic_cast<BaseScrollBar*>(scene->getChildByTag(NeglectTag::NEGLECT_CLASS_BAR));
    ASSERT_NE(bar, nullptr);
    // Eight rows of 155 in a window 470 high.
    EXPECT_FLOAT_EQ(list->getMoveValue(), 8 * 155.0f - 470.0f);
    const float top = list->getPositionY();
    EXPECT_FLOAT_EQ(top, 675);

    // Dragging the bar to the end of its track shows the last row.
    const engine::Vec2 thumb = bar->getPosition();
    press(thumb);
    move({thumb.x, thumb.y - 500});
    release({thumb.x, thumb.y - 500});
    EXPECT_FLOAT_EQ(list->getPositionY(), top + list->getMoveValue());
    EXPECT_FLOAT_EQ(bar->getPositionY(), thumb.y - bar->getTravel());

    // Dragging the list back up brings the bar back to the top.
    press({320, 400});
    move({320, 400 - 2000});
    release({320, 400 - 2000});
    EXPECT_FLOAT_EQ(list->getPositionY(), top);
    EXPECT_NEAR(bar->getPositionY(), thumb.y, 1e-3);
}

// The same screen, drawn.
class NeglectHarvestScreenshotTest : public NeglectHarvestSceneTest {
protected:
    hamcam::test::HeadlessEngine::Options options() const override { return drawn(); }
};

TEST_F(NeglectHarvestScreenshotTest, ScreenshotOfTheListAndThePanelWithEveryPictureFound) {
    ASSERT_NE(renderer(), nullptr);
    startOnHomeScreen();
    engine::LogCapture log;
    pushIdleHarvest({10, 5, 1, 1, 1}, {30, 12, 0, 0, 0});
    step();
    EXPECT_TRUE(saveScreenshot("neglect_list.png"));
    // The rows in their window, the bar at the top of its track beside them, the button below;
    // the first row's count and points written on it.
    expectDrawn(
        scene,
        {{"list", NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL, 100000, {40, 280, 560, 480}},
         {"bar", NeglectTag::NEGLECT_CLASS_BAR, 500, {570, 680, 60, 100}},
         {"receive", NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE, 10000, {150, 130, 340, 140}}});
    ASSERT_FALSE(rows().empty());
    expectDrawn(
        rows()[0],
        {{"first row's count", NeglectTag::NEGLECT_CLASS_LABEL_NUM, 150, {380, 600, 80, 70}},
         {"first row's points", NeglectTag::NEGLECT_CLASS_LABEL_POINT, 100, {260, 610, 80, 50}}});
    tap(kReceiveButton);
    step(10);
    EXPECT_TRUE(saveScreenshot("neglect_panel.png"));
    expectDrawn(scene,
                {{"panel", NeglectTag::NEGLECT_CLASS_PANEL_CLOSE, 50000, {50, 290, 540, 380}}});
    EXPECT_TRUE(noPlaceholders());
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("cannot read"), std::string::npos) << line;
    }
}

} // namespace
