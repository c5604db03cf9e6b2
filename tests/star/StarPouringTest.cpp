#include "StarScreenFixture.h"

#include "data/ChangeSceneData.h"
#include "engine/Sprite.h"
#include "star/StarContent.h"

namespace hamcam::test {
namespace {

class StarPouringTest : public StarScreenFixture {
protected:
    // Whether the screen asked for the first star story (logged while that screen is missing).
    bool storyRequested() const {
        return changer()->getSceneKind() == SceneId::SCENE_STARSTORY ||
               log().contains("シーン 7 はまだない");
    }
};

TEST_F(StarPouringTest, HoldingUpToALevelUpStoresLevelExperienceBalanceAndSizeTogether) {
    // No star open: level 1 spans 9, a hundredth of it rounds up to 1 a frame.
    growing(5, 1, 0, 1000);
    enterStar();
    step(2);
    press(kLevelUpButton);
    ASSERT_TRUE(stepUntil([] { return storedLevel() == 2; }, 60));
    // Killed right here, the store already agrees with itself.
    EXPECT_EQ(storedExp(), 9);
    EXPECT_EQ(balance(), 991);
    EXPECT_FLOAT_EQ(store().getFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR), 0.2f);
    EXPECT_EQ(button()->getPendingExp(), 0);
    // The banner stops the pouring while it plays, then the finger pours again.
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_LEVELUP, 3));
    const int during = pointLabel()->getBalance();
    stepSeconds(1.0);
    EXPECT_EQ(pointLabel()->getBalance(), during);
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_START, 120));
    step(5);
    EXPECT_LT(pointLabel()->getBalance(), during);
    release(kLevelUpButton);
    step(2);
    EXPECT_EQ(balance() + storedExp(), 1000);
    auto* starContent = actor<star::StarContent>(StarTag::STAR_CLASS_CONTENT);
    ASSERT_NE(starContent, nullptr);
    EXPECT_FLOAT_EQ(starContent->getStarSprite()->getScale(), 0.2f * 140.0f / 128.0f);
}

TEST_F(StarPouringTest, TheTenthLevelStoresTheStoryFlagWithTheLevelAndHandsOverAfterTheBanner) {
    // Level 9 spans 241 - 190 with no star open.
    growing(8, 9, 190, 1000);
    enterStar();
    step(2);
    press(kLevelUpButton);
    ASSERT_TRUE(stepUntil([] { return storedLevel() == 10; }, 120));
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
    EXPECT_EQ(storedExp(), 241);
    EXPECT_EQ(balance(), 1000 - 51);
    EXPECT_FALSE(storyRequested());
    // The banner plays first, and pouring has stopped for good.
    ASSERT_TRUE(stepUntilState(State::FLOW_STAR_LEVELUP, 3));
    ASSERT_TRUE(stepUntil([this] { return storyRequested(); }, 200));
    EXPECT_EQ(balance(), 1000 - 51);
    EXPECT_EQ(storedExp(), 241);
    release(kLevelUpButton);
}

TEST_F(StarPouringTest, AStarFoundAtTheTenthLevelGoesOnToTheStories) {
    // The app was killed during the banner, before the old flag write.
    growing(8, 10, 241, 1000);
    enterStar();
    ASSERT_TRUE(stepUntil([this] { return storyRequested(); }, 30));
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
    EXPECT_EQ(balance(), 1000);
    if (!data::ChangeSceneData().hasScene(SceneId::SCENE_STARSTORY)) {
        // Still here: the bar stays full and the button off, and the request is not repeated.
        step(30);
        ASSERT_NE(button(), nullptr);
        EXPECT_TRUE(button()->isDisableButton());
        int requests = 0;
        for (const std::string& line : log().lines()) {
            requests += line.find("シーン 7 はまだない") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(requests, 1);
    }
}

TEST_F(StarPouringTest, LeavingAtOnceKeepsTheSpendingWithTheExperience) {
    struct Case {
        const char* name;
        bool releaseFirst;
    };
    const Case cases[] = {{"lift then leave", true}, {"leave while holding", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openStars(1);
        growing(5, 1, 0, 1000);
        enterStar();
        step(2);
        press(kLevelUpButton);
        step(6);
        if (c.releaseFirst) {
            release(kLevelUpButton);
            step();
            // Well within the half-second save pause.
            EXPECT_EQ(balance() + storedExp(), 1000);
        }
        EXPECT_GT(1000 - pointLabel()->getBalance(), 0);
        changer()->changeScene(SceneId::SCENE_GAME, 0);
        step(2);
        EXPECT_GT(storedExp(), 0);
        EXPECT_EQ(balance() + storedExp(), 1000);
        if (!c.releaseFirst) {
            release(kLevelUpButton);
        }
        step(5);
    }
}

TEST_F(StarPouringTest, AFingerThatMovesDuringTheBannerHasLeftTheButton) {
    struct Case {
        const char* name;
        engine::Vec2 to;
    };
    const Case cases[] = {{"a little, still on the button", {552.0f, 331.0f}},
                          {"off the button", {320.0f, 700.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        growing(5, 1, 0, 1000);
        enterStar();
        step(2);
        press(kLevelUpButton);
        ASSERT_TRUE(stepUntilState(State::FLOW_STAR_LEVELUP, 30));
        move(c.to);
        ASSERT_TRUE(stepUntilState(State::FLOW_STAR_START, 140));
        step(30);
        // Nothing poured after the level-up, and nothing left pending.
        EXPECT_EQ(storedExp(), 9);
        EXPECT_EQ(balance(), 991);
        EXPECT_EQ(button()->getPendingExp(), 0);
        release(c.to);
        step();
    }
}

TEST_F(StarPouringTest, ACancelledTouchStopsPouringAndCommits) {
    growing(5, 1, 0, 1000);
    openStars(2); // span 103: one point a frame
    enterStar();
    step(2);
    press(kLevelUpButton);
    step(10);
    cancel(kLevelUpButton);
    step(2);
    EXPECT_FALSE(button()->isPressed());
    const int spent = 1000 - balance();
    EXPECT_GT(spent, 0);
    EXPECT_EQ(storedExp(), spent);
    step(120);
    EXPECT_EQ(balance(), 1000 - spent);
    EXPECT_EQ(storedExp(), spent);
}

TEST_F(StarPouringTest, ASmallBalancePoursWhatThereIsThenTheButtonTurnsOff) {
    struct Case {
        int points;
    };
    for (Case c : {Case{0}, Case{2}}) {
        SCOPED_TRACE(c.points);
        growing(5, 1, 0, c.points);
        enterStar();
        step(2);
        press(kLevelUpButton);
        step(10);
        EXPECT_TRUE(button()->isDisableButton());
        release(kLevelUpButton);
        step(2);
        EXPECT_EQ(storedExp(), c.points);
        EXPECT_EQ(balance(), 0);
        EXPECT_EQ(storedLevel(), 1);
    }
}

TEST_F(StarPouringTest, ABigSpanPoursAHundredthAFrameAndTopsTheBarUpExactly) {
    // 29 open: level 1 spans 12832, a hundredth is 128 a frame.
    openStars(29);
    growing(5, 1, 12700, 100000);
    enterStar();
    step(2);
    press(kLevelUpButton);
    step();
    EXPECT_EQ(button()->getPendingExp(), 128);
    EXPECT_EQ(storedLevel(), 1);
    // 4 left in the bar: the last frame pours only those.
    step();
    EXPECT_EQ(storedLevel(), 2);
    EXPECT_EQ(storedExp(), 12832);
    step();
    release(kLevelUpButton);
}

} // namespace
} // namespace hamcam::test
