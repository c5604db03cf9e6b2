// A night in the background, then back to the game by a resume (the process lived on) from each
// kind of screen, compared with the same night closed and launched again: the foods gathered,
// the badge and the camera waits come out the same, and a later launch pays none of it again.
#include "common/GameNeglectLabel.h"
#include "data/CommonGameTag.h"
#include "game/HomeScreenFixture.h"
#include "lib/tool/PauseTimer.h"

#include <ostream>
#include <string>

using hamcam::test::HomeScreenTest;

namespace {

constexpr int kNight = 8 * 60 * 60;

// Where the player is when the app goes to the background.
enum class Where { Home, Harvest, Option, Grow, Star };

struct ResumeCase {
    const char* name;
    Where where;
    // Back by a launch of a new process instead of a resume.
    bool launchedAgain = false;
    // A second, one-minute trip to the background right after the first return.
    bool twice = false;
    // After a resume on the home screen, off to the grow screen and back home.
    bool growAndBack = false;
};

void PrintTo(const ResumeCase& c, std::ostream* os) {
    *os << c.name;
}

class ResumeTest : public HomeScreenTest {
protected:
    static constexpr engine::Vec2 kHome{68, 168};
    static constexpr engine::Vec2 kGrow{236, 168};
    static constexpr engine::Vec2 kStar{404, 168};

    static int neglect(int kind) {
        return store().getInt(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER + "_" +
                              std::to_string(kind));
    }
    static void setLevel(int kind, int level) {
        store().setInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" + std::to_string(kind),
                       level);
    }
    // The count the home button's badge shows (0 while hidden).
    static int badgeShown() {
        auto* label =
            homeActor<common::GameNeglectLabel>(data::CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
        return label != nullptr && label->isVisible() ? label->getShownNumber() : 0;
    }

    void tapUntil(engine::Vec2 point, int flow) {
        tap(point);
        ASSERT_TRUE(stepUntilState(flow)) << "state " << state();
        // The fade in takes no touches.
        stepSeconds(1);
    }
    void openHarvest(int c) {
        ASSERT_TRUE(showsHamster(c)) << "camera " << c;
        tapUntil(cameraPoint(c), State::FLOW_HARVEST_START);
    }
    void closeHarvest() {
        step(); // the tap area reacts from the frame after it sees its state
        tap(engine::Vec2(320, 480));
        ASSERT_EQ(state(), State::FLOW_GAME_START);
    }
    void background() { app().applicationDidEnterBackground(); }
    void foreground() { app().applicationWillEnterForeground(); }
    // The process ends on the screen it is on and starts again: the home screen is built anew
    // and nothing is known of what was owed but the store.
    void relaunch() {
        director().startAnimation();
        changer()->changeScene(SceneId::SCENE_LOGO, 0);
        step(2);
        lib::tool::PauseTimer::resetAwayUnpaid();
        enterHome();
    }

    // From the home screen to `where`.
    void goTo(Where where) {
        switch (where) {
        case Where::Home:
            return;
        case Where::Harvest:
            openHarvest(1);
            return;
        case Where::Option:
            push(SceneId::SCENE_OPTION);
            ASSERT_TRUE(stepUntilState(State::FLOW_OPTION_START));
            return;
        case Where::Grow:
            tapUntil(kGrow, State::FLOW_GROW_START);
            return;
        case Where::Star:
            tapUntil(kStar, State::FLOW_STAR_START);
            return;
        }
    }
    // From `where`, just back in the foreground, to the home screen.
    void homeFrom(Where where) {
        switch (where) {
        case Where::Home:
            return;
        case Where::Harvest:
            closeHarvest();
            return;
        case Where::Option:
            pop();
            return;
        case Where::Grow:
        case Where::Star:
            tapUntil(kHome, State::FLOW_GAME_START);
            return;
        }
    }
};

class ResumeFromScreenTest : public ResumeTest, public ::testing::WithParamInterface<ResumeCase> {};

// Golden and djunga at level 5 (percent 92), 8 hours away: 22 steps, 5 x 0.66 x 92 / 100 =
// 3.036, so 3 foods each and a badge of 6, as a launch after the night pays them.
TEST_P(ResumeFromScreenTest, TheNightIsPaidAsALaunchPaysItAndOnlyOnce) {
    const ResumeCase& c = GetParam();
    setLevel(0, 5);
    setLevel(1, 5);
    enterHome();
    // Camera 0 starts its 30 s wait before the night.
    openHarvest(0);
    closeHarvest();
    stepSeconds(2);
    ASSERT_FALSE(showsHamster(0));

    goTo(c.where);
    background();
    engine::clock::advanceFake(kNight);
    if (c.launchedAgain) {
        relaunch();
    } else {
        foreground();
        step();
        if (c.twice) {
            background();
            engine::clock::advanceFake(60);
            foreground();
            step();
        }
        homeFrom(c.where);
        if (c.growAndBack) {
            tapUntil(kGrow, State::FLOW_GROW_START);
            tapUntil(kHome, State::FLOW_GAME_START);
        }
    }
    ASSERT_EQ(state(), State::FLOW_GAME_START);
    step(2);

    EXPECT_EQ(neglect(0), 3);
    EXPECT_EQ(neglect(1), 3);
    EXPECT_EQ(badgeShown(), 6);
    EXPECT_TRUE(showsHamster(0)) << "the wait ended during the night";
    EXPECT_TRUE(showsHamster(1));

    // Closed and launched again ten minutes later: the night is not paid a second time.
    stepSeconds(1);
    engine::clock::advanceFake(10 * 60);
    relaunch();
    EXPECT_EQ(neglect(0), 3);
    EXPECT_EQ(neglect(1), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ResumeFromScreenTest,
    ::testing::Values(
        // The reference: closed in the background and launched again.
        ResumeCase{"LaunchedAgainFromHome", Where::Home, true},
        ResumeCase{"LaunchedAgainFromGrow", Where::Grow, true},
        ResumeCase{"OnTheHomeScreen", Where::Home},
        ResumeCase{"OnTheHomeScreenThenGrowAndHome", Where::Home, false, false, true},
        ResumeCase{"OnTheHomeScreenTwice", Where::Home, false, true},
        ResumeCase{"InAHarvest", Where::Harvest}, ResumeCase{"OnTheOptionScreen", Where::Option},
        ResumeCase{"OnTheGrowScreen", Where::Grow},
        ResumeCase{"OnTheGrowScreenTwice", Where::Grow, false, true},
        ResumeCase{"OnTheStarScreen", Where::Star}),
    [](const ::testing::TestParamInfo<ResumeCase>& param) {
        return std::string(param.param.name);
    });

// On the home screen the badge counts the night at once, and the home button then opens the
// idle harvest, without the screen having to be left first.
TEST_F(ResumeTest, BackOnTheHomeScreenTheBadgeShowsTheNightAtOnce) {
    setLevel(0, 5);
    enterHome();
    ASSERT_EQ(badgeShown(), 0);
    background();
    engine::clock::advanceFake(kNight);
    foreground();
    step(2);
    EXPECT_EQ(neglect(0), 3);
    // Djunga at level 1 (percent 80): 0.66 x 80 / 100 = 0.528, one food.
    EXPECT_EQ(neglect(1), 1);
    EXPECT_EQ(badgeShown(), 4);
    tap(kHome);
    EXPECT_EQ(state(), State::FLOW_NEGLECTHARVEST_CREATE_CLASS);
}

// Short trips away are paid as short: each under half an hour gathers nothing, the same as
// closing and launching again after each would.
TEST_F(ResumeTest, ResumesUnderHalfAnHourEachGatherNothing) {
    setLevel(0, 10);
    enterHome();
    for (int trip = 0; trip < 4; ++trip) {
        background();
        engine::clock::advanceFake(25 * 60);
        foreground();
        step(2);
    }
    EXPECT_EQ(neglect(0), 0);
}

// The background at the logo, before any home screen paid the time since the last session,
// keeps that stamp: the first home screen pays from it.
TEST_F(ResumeTest, ABackgroundBeforeTheFirstHomeScreenKeepsTheEarlierStamp) {
    setLevel(0, 5);
    store().setInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, now() - kNight);
    changer()->changeScene(SceneId::SCENE_LOGO, 0);
    step(2);
    background();
    engine::clock::advanceFake(60);
    foreground();
    enterHome();
    EXPECT_EQ(neglect(0), 3);
}

} // namespace
