#include "game/HomeScreenFixture.h"

#include "base/BaseTextSprite.h"
#include "engine/Action.h"
#include "engine/Sprite.h"
#include "game/LiveCameraHamsterMove.h"

#include <cmath>

using hamcam::test::HomeScreenTest;

namespace {

class LiveCameraTest : public HomeScreenTest {
protected:
    static int catches() { return store().getInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM); }
    static float storedWait(int c) {
        return store().getFloat(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC + "_" + std::to_string(c));
    }
    static void setStoredWait(int c, float seconds) {
        store().setFloat(DataKey::DATAKEY_FLOAT_MULTI_CAMERA_SEC + "_" + std::to_string(c),
                         seconds);
    }
    static int storedKind(int c) {
        return store().getInt(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER + "_" + std::to_string(c));
    }

    // Taps camera c, which must show a hamster, and lets the harvest come in.
    void tapCameraIntoHarvest(int c) {
        ASSERT_TRUE(showsHamster(c)) << "camera " << c;
        tap(cameraPoint(c));
        ASSERT_EQ(state(), State::FLOW_HARVEST_CREATE_CLASS);
        step();
        ASSERT_EQ(director().getSceneCount(), 2u);
    }

    // Waits in the harvest until it takes a tap, then taps it away: back to the home screen.
    void leaveHarvest() {
        ASSERT_TRUE(stepUntil([] { return state() == State::FLOW_HARVEST_START; }))
            << "state " << state();
        step(); // the tap area reacts from the frame after it sees its state
        tap(engine::Vec2(320, 480));
        ASSERT_EQ(state(), State::FLOW_GAME_START);
        step();
        ASSERT_EQ(director().getSceneCount(), 1u);
    }

    // Seconds from now until camera c shows its hamster (frame resolution), at most `limit`.
    double secondsUntilReady(int c, double limit) {
        int frames = 0;
        while (!showsHamster(c) && frames < limit * 60) {
            step();
            ++frames;
        }
        return frames / 60.0;
    }
};

TEST_F(LiveCameraTest, OnAFirstLaunchTheOpenCamerasShowHamstersAtOnceAndTheOthersAreClosed) {
    enterHome();
    for (int c = 0; c < 6; ++c) {
        SCOPED_TRACE(c);
        game::LiveCameraButton* button = camera(c);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->getClosedImage(), nullptr);
        // Two cameras open at the start.
        bool open = c < 2;
        EXPECT_EQ(showsHamster(c), open);
        EXPECT_EQ(button->getClosedImage()->isVisible(), !open);
        if (open) {
            // The kind drawn is one of the two unlocked and is kept for the next visit.
            int kind = button->getHamster()->getShownKind();
            EXPECT_TRUE(kind == 0 || kind == 1) << kind;
            EXPECT_EQ(storedKind(c), kind);
        } else {
            EXPECT_EQ(storedKind(c), data::CommonConstData::INIT_VALUE_INT);
        }
    }
}

TEST_F(LiveCameraTest, ATapOpensTheHarvestOnceCountsTheCatchAndClosesTheCameraForThirtySeconds) {
    enterHome();
    int kind = camera(0)->getHamster()->getShownKind();
    int stamp = now();
    // Two fingers on two cameras in one event: the first opens the harvest, the second finds
    // the harvest on its way and does nothing.
    press(cameraPoint(0), 0);
    press(cameraPoint(1), 1);
    release(cameraPoint(0), 0);
    release(cameraPoint(1), 1);

    EXPECT_EQ(state(), State::FLOW_HARVEST_CREATE_CLASS);
    EXPECT_EQ(changer()->getSceneKind(), 3);
    EXPECT_EQ(changer()->getReturnState(), State::FLOW_GAME_START);
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_LIVECAMERA_POP));
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_LIVECAMERA_KIND), kind);
    EXPECT_EQ(catches(), 1);
    EXPECT_FLOAT_EQ(storedWait(0), 30.0f);
    EXPECT_EQ(store().getInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME), stamp);
    // The tapped camera draws a new kind next time; the other keeps its hamster.
    EXPECT_EQ(storedKind(0), data::CommonConstData::INIT_VALUE_INT);
    EXPECT_FALSE(camera(0)->isCameraEnabled());
    EXPECT_TRUE(camera(1)->isCameraEnabled());
    step();
    EXPECT_EQ(director().getSceneCount(), 2u);
}

TEST_F(LiveCameraTest, AHarvestsPointsReachTheBalanceWhenTheHomeScreenResumes) {
    enterHome();
    tapCameraIntoHarvest(0);
    ASSERT_TRUE(stepUntil([] { return state() == State::FLOW_HARVEST_START; }));
    int pending = store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD);
    ASSERT_GT(pending, 0) << "the harvest leaves point x count pending";
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER), 0);
    leaveHarvest();
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_LIVECAMERA_POP));

    // The first frame back moves the points into the balance; the label follows once the
    // "+points" jump (0.8 s) and fade (0.2 s) are over.
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER), pending);
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD), 0);
    step(62);
    auto* balance = homeActor<BaseTextSprite>(GameTag::GAME_CLASS_INFO_POINT_STAR);
    ASSERT_NE(balance, nullptr);
    EXPECT_EQ(balance->getNumData(), pending);
    EXPECT_EQ(catches(), 1);
    EXPECT_FALSE(camera(0)->isCameraEnabled());
}

TEST_F(LiveCameraTest, ACameraReopensTwentySecondsAfterATenSecondHarvest) {
    enterHome();
    tapCameraIntoHarvest(0);
    stepSeconds(10);
    leaveHarvest();
    // Whole seconds on the wall clock: within a second either way of 20 s.
    double wait = secondsUntilReady(0, 40);
    EXPECT_NEAR(wait, 20.0, 1.05);
    EXPECT_TRUE(showsHamster(0));
}

TEST_F(LiveCameraTest, DuringFeverTimeACameraReopensAtMostTwoSecondsAfterTheTap) {
    enterHome();
    // A fever that has just begun.
    store().setBool(DataKey::DATAKEY_BOOL_FEVER, true);
    store().setInt(DataKey::DATAKEY_INT_FEVER_START_TIME, now());
    tapCameraIntoHarvest(0);
    leaveHarvest(); // the harvest itself takes about a second to take a tap
    double wait = secondsUntilReady(0, 10);
    EXPECT_LE(wait, 2.0);
    // Back to the normal wait once fever time is over.
    store().setBool(DataKey::DATAKEY_BOOL_FEVER, false);
    tapCameraIntoHarvest(0);
    leaveHarvest();
    EXPECT_GT(secondsUntilReady(0, 40), 25.0);
}

TEST_F(LiveCameraTest, TheWaitRunsOnWhileThePlayerIsAway) {
    enterHome();
    tapCameraIntoHarvest(0);
    leaveHarvest();
    // 12 s after the tap the player leaves by the grow button, which stamps the time; the logo
    // stands in for the grow screen.
    stepSeconds(12 - 1.0 * (now() - store().getInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME)));
    engine::Vec2 grow(68 + 168, 168);
    tap(grow);
    changer()->changeScene(1, 0);
    step(2);
    EXPECT_NEAR(storedWait(0), 18.0f, 1.05f);

    // 20 s away: more than the 18 s left, so the camera is ready the moment the home screen is.
    engine::clock::advanceFake(20);
    enterHome();
    EXPECT_TRUE(showsHamster(0));
}

TEST_F(LiveCameraTest, TheWaitRunsOnWhileTheAppIsInTheBackground) {
    enterHome();
    tapCameraIntoHarvest(0);
    leaveHarvest();
    stepSeconds(5);
    EXPECT_FALSE(showsHamster(0));
    // In the background no frame runs while the wall clock moves on past the rest of the wait.
    engine::clock::advanceFake(40);
    step();
    EXPECT_TRUE(showsHamster(0));
}

TEST_F(LiveCameraTest, APauseInPlayDoesNotCountTheTimeBeforeItTwice) {
    enterHome();
    int tapped = now();
    tapCameraIntoHarvest(0);
    leaveHarvest();
    stepSeconds(5);
    // Something takes the screen over for 6 s (the fever eyecatch does) without a new stamp.
    setState(State::FLOW_GAME_FEVER);
    stepSeconds(6);
    setState(State::FLOW_GAME_START);
    double left = 30.0 - (now() - tapped);
    EXPECT_NEAR(secondsUntilReady(0, 40), left, 1.05);
}

TEST_F(LiveCameraTest, AWaitLeftByAnEarlierVisitCountsOnFromWhatWasLeft) {
    // 18 s were left and 10 s have passed since: 8 s to go.
    setStoredWait(0, 18.0f);
    store().setInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, now() - 10);
    enterHome();
    EXPECT_FALSE(showsHamster(0));
    EXPECT_NEAR(secondsUntilReady(0, 30), 8.0, 1.05);
}

TEST_F(LiveCameraTest, LeavingAgainStoresWhatIsLeftOfTheWaitItCountedAgainst) {
    setStoredWait(0, 18.0f);
    store().setInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, now() - 10);
    enterHome();
    stepSeconds(3);
    changer()->changeScene(1, 0);
    step(2);
    // 18 - 10 - 3 = 5 s left, not 30 - 13.
    EXPECT_NEAR(storedWait(0), 5.0f, 1.05f);
}

TEST_F(LiveCameraTest, ATapWithoutAHamsterDoesNothing) {
    enterHome();
    tapCameraIntoHarvest(0);
    leaveHarvest();
    // Camera 0 is waiting, camera 2 is closed.
    tap(cameraPoint(0));
    tap(cameraPoint(2));
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(catches(), 1);
    step();
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(LiveCameraTest, WhileAHarvestIsOnItsWayInACameraTapOpensNothing) {
    enterHome();
    store().setBool(DataKey::DATAKEY_BOOL_LIVECAMERA_POP, true);
    tap(cameraPoint(0));
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(catches(), 0);
    EXPECT_TRUE(camera(0)->isCameraEnabled());
}

TEST_F(LiveCameraTest, TheSameKindIsShownAgainUntilTheCameraIsTapped) {
    enterHome();
    int kind = camera(1)->getHamster()->getShownKind();
    changer()->changeScene(1, 0);
    step(2);
    for (int visit = 0; visit < 5; ++visit) {
        enterHome();
        EXPECT_EQ(camera(1)->getHamster()->getShownKind(), kind);
    }
}

TEST_F(LiveCameraTest, StoredValuesOutOfRangeFallBackInsteadOfIndexingPastTheTables) {
    // An old or damaged save: a camera kind of 7, levels of 0 and 99, too many kinds unlocked,
    // a wait that is no number and one that is far too long.
    store().setInt(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER + "_0", 7);
    store().setInt(DataKey::DATAKEY_INT_MULTI_CAMERA_HAMSTER + "_1", -3);
    store().setInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_0", 0);
    store().setInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_1", 99);
    store().setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 9);
    store().setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, 4);
    setStoredWait(2, std::nanf(""));
    setStoredWait(3, 1.0e9f);
    enterHome();
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        int kind = camera(c)->getHamster()->getShownKind();
        EXPECT_GE(kind, 0);
        EXPECT_LT(kind, 5);
        EXPECT_EQ(storedKind(c), kind);
        ASSERT_NE(camera(c)->getHamster()->getHamsterSprite(), nullptr);
    }
    EXPECT_TRUE(showsHamster(2));
    // A stored wait never keeps a camera shut for longer than its own 30 s.
    EXPECT_LE(secondsUntilReady(3, 40), 31.0);
}

TEST_F(LiveCameraTest, EachKindHasItsOwnMotionAndOtherKindsNone) {
    engine::RefPtr<game::LiveCameraHamsterMove> move = game::LiveCameraHamsterMove::create();
    // One pass of each sequence: djunga 3.4 s, golden 4.4 s, roboro 1.4 s, canbel 3.4 s,
    // black 1.6 s; each repeated 1000 times.
    const float once[] = {3.4f, 4.4f, 1.4f, 3.4f, 1.6f};
    for (int kind = 0; kind < 5; ++kind) {
        SCOPED_TRACE(kind);
        engine::Action* action = move->createMoveAction(kind);
        auto* repeat = dynamic_cast<engine::FiniteTimeAction*>(action);
        ASSERT_NE(repeat, nullptr);
        EXPECT_NEAR(repeat->getDuration(), once[kind] * 1000.0f, 0.5f);
    }
    EXPECT_EQ(move->createMoveAction(-1), nullptr);
    EXPECT_EQ(move->createMoveAction(5), nullptr);
}

TEST_F(LiveCameraTest, TheMotionsMoveTheHamsterAndBringItBack) {
    enterHome();
    game::LiveCameraHamster* hamster = camera(0)->getHamster();
    struct Case {
        int kind;
        float at;         // seconds into the motion
        engine::Vec2 pos; // where the picture is then
        float rotation;
        float scale;
    };
    const Case cases[] = {
        {0, 3.05f, {5, 0}, 0, 1.25f}, {0, 3.45f, {0, 0}, 0, 1.25f}, {1, 0.05f, {5, 1.5f}, 0, 1.25f},
        {1, 0.5f, {10, 3}, 0, 1.25f}, {2, 0.5f, {0, 0}, 30, 1.25f}, {3, 0.15f, {0, 5}, 0, 1.25f},
        {4, 0.8f, {0, 0}, 0, 1.05f},  {4, 1.6f, {0, 0}, 0, 0.95f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.at);
        hamster->createHamsterImage(c.kind);
        hamster->createHamsterMove(c.kind);
        engine::Sprite* sprite = hamster->getHamsterSprite();
        ASSERT_NE(sprite, nullptr);
        // Driven by hand: the action manager ticks only what the director runs.
        director().getActionManager().update(c.at);
        EXPECT_NEAR(sprite->getPositionX(), c.pos.x, 0.6f);
        EXPECT_NEAR(sprite->getPositionY(), c.pos.y, 0.6f);
        EXPECT_NEAR(sprite->getRotation(), c.rotation, 0.6f);
        EXPECT_NEAR(sprite->getScaleX(), c.scale, 0.02f);
    }
}

} // namespace
