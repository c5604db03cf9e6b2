/*
 * Drives the scene changer through change, push and pop and checks the game state, the scene kind,
 * the return state and the director's stack of scenes. The changer sets the state during the call,
 * but the director swaps scenes and the new one builds itself in a later frame, so the tests call
 * step() before they look at the running scene. All but the first test start from the home screen,
 * kind 2, and go to the logo, kind 1.
 */
#include "data/State.h"
#include "game/GameScene.h"
#include "logo/LogoScene.h"
#include "support/GameScreenFixture.h"

using data::State;
using hamcam::test::GameScreenFixture;

namespace {

class SceneSwitchTest : public GameScreenFixture {
protected:
    // The home screen, loaded and running, without a transition.
    void startOnHomeScreen() {
        changer()->changeScene(2, 0);
        // The home screen builds its cameras and hamster data one per frame while it loads.
        for (int frame = 0; frame < 30 && state() != State::FLOW_GAME_START; ++frame) {
            // The cap of 30 frames keeps a load that gets stuck from hanging the test; the
            // assertions below then report it.
            step();
        }
        ASSERT_NE(runningLayerAs<game::GameScene>(), nullptr);
        ASSERT_EQ(state(), State::FLOW_GAME_START);
    }
};

TEST_F(SceneSwitchTest, ChangeSetsCreateStateAtOnceAndSceneBuildsInItsFirstFrame) {
    changer()->changeScene(1, 0);
    EXPECT_EQ(state(), State::FLOW_LOGO_CREATE_CLASS);
    EXPECT_EQ(changer()->getSceneKind(), 1);
    step();
    EXPECT_EQ(state(), State::FLOW_LOGO_START);
    ASSERT_NE(director().getRunningScene(), nullptr);
    EXPECT_EQ(director().getRunningScene()->asTransition(), nullptr);
    EXPECT_NE(runningLayerAs<logo::LogoScene>(), nullptr);
}

TEST_F(SceneSwitchTest, ZeroSecondsShowsNoTransitionAndAPositiveDurationFades) {
    startOnHomeScreen();
    changer()->changeScene(1, 0.5f);
    step();
    // The cast gives null both for a plain scene and for a transition of another type, so one
    // check covers both.
    auto* fade = dynamic_cast<engine::TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->getFadeColor(), engine::colors::black);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    // At 1/60 s a frame, 40 frames take about 0.67 s, which is past the end of the 0.5 s fade.
    step(40);
    EXPECT_EQ(director().getRunningScene()->asTransition(), nullptr);
    EXPECT_NE(runningLayerAs<logo::LogoScene>(), nullptr);
}

TEST_F(SceneSwitchTest, IdsWithoutASceneChangeNothing) {
    startOnHomeScreen();
    engine::Scene* before = director().getRunningScene();
    for (int kind : {0, 15, -1}) {
        SCOPED_TRACE(kind);
        // A new capture for each id, so the message of an earlier id cannot satisfy the check for
        // this one.
        engine::LogCapture log;
        changer()->changeScene(kind, 0.5f);
        changer()->pushScene(kind, 0, State::FLOW_GAME_START);
        step();
        EXPECT_EQ(state(), State::FLOW_GAME_START);
        EXPECT_EQ(director().getRunningScene(), before);
        EXPECT_EQ(changer()->getSceneKind(), 2);
        // INIT_VALUE_INT means that no return state is held: a refused push must not leave one
        // behind for a later pop to use.
        EXPECT_EQ(changer()->getReturnState(), data::CommonConstData::INIT_VALUE_INT);
        EXPECT_TRUE(log.contains("シーン " + std::to_string(kind) + " はまだない"));
    }
}

TEST_F(SceneSwitchTest, PopRestoresTheStateSavedByPushAndASecondPopDoesNothing) {
    startOnHomeScreen();
    auto* home = runningLayerAs<game::GameScene>();
    changer()->pushScene(1, 0, State::FLOW_GAME_START);
    EXPECT_EQ(changer()->getReturnState(), State::FLOW_GAME_START);
    step();
    EXPECT_EQ(state(), State::FLOW_LOGO_START);
    EXPECT_EQ(director().getSceneCount(), 2u);

    changer()->popScene();
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(changer()->getReturnState(), data::CommonConstData::INIT_VALUE_INT);
    step();
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(runningLayer(), home);
    // A pop does not change the scene kind.
    EXPECT_EQ(changer()->getSceneKind(), 1);

    // A state other than the one saved by the push, so a second pop that restored FLOW_GAME_START
    // again would be noticed.
    setState(State::FLOW_GAME_FEVER);
    changer()->popScene();
    step();
    EXPECT_EQ(state(), State::FLOW_GAME_FEVER);
    EXPECT_EQ(director().getSceneCount(), 1u);
    EXPECT_EQ(runningLayer(), home);
}

// The second push overwrites the return state of the first. The first pop uses it up, going from 3
// scenes to 2, and the next pop finds none, so both the state and the stack stay as they are.
TEST_F(SceneSwitchTest, OnlyOneReturnStateIsRemembered) {
    startOnHomeScreen();
    changer()->pushScene(1, 0, State::FLOW_GAME_START);
    step();
    changer()->pushScene(2, 0, State::FLOW_LOGO_START);
    step();
    EXPECT_EQ(director().getSceneCount(), 3u);
    changer()->popScene();
    step();
    EXPECT_EQ(state(), State::FLOW_LOGO_START);
    changer()->popScene();
    step();
    EXPECT_EQ(state(), State::FLOW_LOGO_START);
    EXPECT_EQ(director().getSceneCount(), 2u);
}

TEST_F(SceneSwitchTest, CoveredSceneDoesNotBuildAgainWhenPoppedBackTo) {
    startOnHomeScreen();
    auto* home = runningLayerAs<game::GameScene>();
    // The child count is the evidence: a home screen that ran its build steps again after the pop
    // would add its children a second time.
    std::size_t children = home->getChildrenCount();
    changer()->pushScene(1, 0, State::FLOW_GAME_START);
    step(5);
    changer()->popScene();
    step(5);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(home->getChildrenCount(), children);
}

} // namespace
