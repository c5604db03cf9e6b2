/*
 * Checks which star the star screen picks to grow when the store holds no usable choice, and the
 * values a new star starts with. Most tests set the open flags and the stored star number, enter
 * the screen and read the number back; others call drawStar() directly. INIT_VALUE_INT stands for
 * "no star chosen" in the store and is also what drawStar() returns when there is nothing to draw.
 */
#include "StarScreenFixture.h"

#include "data/ChangeSceneData.h"
#include "engine/Sprite.h"
#include "star/StarContent.h"
#include "star/StarLevelLabel.h"
#include "star/StarNextGrowSelect.h"

#include <set>

namespace hamcam::test {
namespace {

using star::StarNextGrowSelect;

class StarDrawTest : public StarScreenFixture {};

// Each star from 1 to 30 has its own flag: star 3 uses the base key followed by "_3".
std::string openKey(int star) {
    return data::DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(star);
}

TEST_F(StarDrawTest, AFirstVisitChoosesAClosedStarWithAnEmptyBarAndATinyStar) {
    store().setBool(openKey(3), true);
    enterStar();
    const int chosen = storedInt(DataKey::DATAKEY_INT_GROW_STAR);
    // The draw may give any closed star, so the test checks the range and that the open star 3 is
    // left out.
    EXPECT_GE(chosen, 1);
    EXPECT_LE(chosen, 30);
    EXPECT_NE(chosen, 3);
    step();
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(bar()->getSpendTime(), 0.0f);
    auto* starContent = actor<star::StarContent>(StarTag::STAR_CLASS_CONTENT);
    ASSERT_NE(starContent, nullptr);
    ASSERT_NE(starContent->getStarSprite(), nullptr);
    EXPECT_FLOAT_EQ(starContent->getStarSprite()->getScale(), 0.109375f);
}

TEST_F(StarDrawTest, BeforeTheEndingOnlyTheClosedStarIsDrawn) {
    // With 29 stars open a single candidate is left, which makes the draw predictable. The values
    // cover both ends of the range and one in between.
    for (int closed : {1, 17, 30}) {
        for (int star = 1; star <= 30; ++star) {
            // All 30 flags are written in each round, so the star left closed in the round before
            // is opened again.
            store().setBool(openKey(star), star != closed);
        }
        // Without this the star chosen in the round before would still be stored and no new draw
        // would be due.
        store().setInt(DataKey::DATAKEY_INT_GROW_STAR, data::CommonConstData::INIT_VALUE_INT);
        enterStar();
        EXPECT_EQ(storedInt(DataKey::DATAKEY_INT_GROW_STAR), closed);
    }
}

TEST_F(StarDrawTest, AStoredNumberThatIsNoStarIsDrawnAgain) {
    // 0 and 31 lie just outside the range on either side, the other two far outside.
    for (int stored : {0, 31, -5, 1000}) {
        SCOPED_TRACE(stored);
        store().setInt(DataKey::DATAKEY_INT_GROW_STAR, stored);
        enterStar();
        const int chosen = storedInt(DataKey::DATAKEY_INT_GROW_STAR);
        EXPECT_GE(chosen, 1);
        EXPECT_LE(chosen, 30);
        step();
        auto* starContent = actor<star::StarContent>(StarTag::STAR_CLASS_CONTENT);
        ASSERT_NE(starContent, nullptr);
        EXPECT_NE(starContent->getStarSprite(), nullptr);
    }
    // A star number without a picture would show up in the log, even if a sprite had been made.
    EXPECT_FALSE(log().contains("not found"));
}

TEST_F(StarDrawTest, ANewStarStartsFromNothingWhateverWasLeftStored) {
    // The last star's reset was cut short: no star chosen, but its level and size remain.
    growing(7, 10, 241, 500);
    // Must follow growing(), which stores star 7 as the chosen one; this removes the choice and
    // leaves the other values in place.
    store().setInt(DataKey::DATAKEY_INT_GROW_STAR, data::CommonConstData::INIT_VALUE_INT);
    enterStar();
    step(5);
    EXPECT_GE(storedInt(DataKey::DATAKEY_INT_GROW_STAR), 1);
    EXPECT_EQ(storedLevel(), 1);
    EXPECT_EQ(storedExp(), 0);
    // The stored size and the sprite's scale are different numbers: a size of 0.1 goes with the
    // scale 0.109375 checked below.
    EXPECT_FLOAT_EQ(store().getFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR), 0.1f);
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
    EXPECT_FALSE(log().contains("シーン 7"));
    auto* starContent = actor<star::StarContent>(StarTag::STAR_CLASS_CONTENT);
    ASSERT_NE(starContent, nullptr);
    ASSERT_NE(starContent->getStarSprite(), nullptr);
    EXPECT_FLOAT_EQ(starContent->getStarSprite()->getScale(), 0.109375f);
    EXPECT_FALSE(button()->isDisableButton());
    // The points belong to the player, not to the star, so the 500 survive while level and
    // progress start again.
    EXPECT_EQ(balance(), 500);
    auto* level = actor<star::StarLevelLabel>(StarTag::STAR_CLASS_LABEL_LEVEL);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getNumData(), 1);
}

TEST_F(StarDrawTest, NeverAnOpenStarBeforeTheEnding) {
    // Opens the odd stars only, so an even result is enough to show that a closed star was drawn.
    for (int star = 1; star <= 30; star += 2) {
        store().setBool(openKey(star), true);
    }
    for (int draw = 0; draw < 300; ++draw) {
        const int star = StarNextGrowSelect::drawStar();
        ASSERT_GE(star, 1);
        ASSERT_LE(star, 30);
        ASSERT_EQ(star % 2, 0) << "open star " << star << " drawn";
    }
}

TEST_F(StarDrawTest, AfterTheEndingAnyStarMayBeDrawn) {
    openStars(30);
    store().setBool(DataKey::DATAKEY_BOOL_ENDING_END, true);
    std::set<int> seen;
    for (int draw = 0; draw < 600; ++draw) {
        const int star = StarNextGrowSelect::drawStar();
        ASSERT_GE(star, 1);
        ASSERT_LE(star, 30);
        seen.insert(star);
    }
    // If the draw is even, each star comes up about 20 times in 600, and the chance of missing
    // even one is below one in ten million.
    EXPECT_EQ(seen.size(), 30u);
    store().setInt(DataKey::DATAKEY_INT_GROW_STAR, data::CommonConstData::INIT_VALUE_INT);
    enterStar();
    EXPECT_GE(storedInt(DataKey::DATAKEY_INT_GROW_STAR), 1);
}

TEST_F(StarDrawTest, AllOpenWithTheEndingUnseenRunsTheEndingInsteadOfWaiting) {
    openStars(30);
    // Gives the player something to spend, so the unchanged balance at the end has a meaning.
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 500);
    EXPECT_EQ(StarNextGrowSelect::drawStar(), data::CommonConstData::INIT_VALUE_INT);
    changer()->changeScene(SceneId::SCENE_STAR, 0);
    // Either outcome ends the wait: the ending scene is reached, or the star screen opens because
    // there is no ending to go to.
    ASSERT_TRUE(stepUntil(
        [] { return state() == State::FLOW_STAR_START || changer()->getSceneKind() == 13; }, 120))
        << "state " << state();
    EXPECT_TRUE(log().contains("育てる星がないのでエンディングへ"));
    EXPECT_EQ(storedInt(DataKey::DATAKEY_INT_GROW_STAR), data::CommonConstData::INIT_VALUE_INT);
    if (data::ChangeSceneData().hasScene(SceneId::SCENE_ENDING)) {
        EXPECT_EQ(changer()->getSceneKind(), SceneId::SCENE_ENDING);
        return;
    }
    // No ending in this build: the screen opens with nothing to grow and spends nothing.
    EXPECT_TRUE(log().contains("シーン 13 はまだない"));
    step(3);
    ASSERT_NE(button(), nullptr);
    EXPECT_TRUE(button()->isDisableButton());
    press(kLevelUpButton);
    step(30);
    release(kLevelUpButton);
    // Waits on after the release, so that points spent late would be noticed too.
    step(40);
    EXPECT_EQ(balance(), 500);
    EXPECT_EQ(storedExp(), 0);
}

} // namespace
} // namespace hamcam::test
