/*
 * Drives the tutorial screen through the real scene changer with simulated touches and checks its
 * layout, scrolling, closing and drawn picture. The tests share a headless fixture in which
 * nothing moves until frames are stepped, so they wait for a flow state first and only then look
 * up the scene and its pages. One group opens the tutorial directly on several window sizes; the
 * others push it over the home screen, so that closing it has a screen to return to. Positions are
 * design points, with y growing upwards.
 */
#include "tutorial/TutorialScene.h"

#include "base/BaseScrollManager.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "data/TutorialTag.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "game/GameScene.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/WriteSaveData.h"
#include "support/GameScreenFixture.h"
#include "tutorial/TutorialContent.h"

#include <string>
#include <vector>

using data::State;
using data::TutorialTag;
using hamcam::test::describe;
using hamcam::test::Footprint;

namespace {

// The middle of the close button, whose 100 x 100 area starts at (0, 860), as the screenshot test
// expects it.
constexpr engine::Vec2 kCloseButton{50, 910};

BaseScrollManager* pageList(engine::Node* scene) {
    return dynamic_cast<BaseScrollManager*>(
        scene->getChildByTag(TutorialTag::TUTORIAL_CLASS_MANAGER_SCROLL));
}

// Keeps the order of the list's content children and skips those of another type, so that index 0
// can stand for the first page in the tests below.
std::vector<tutorial::TutorialContent*> pages(engine::Node* scene) {
    std::vector<tutorial::TutorialContent*> out;
    for (Actor* actor : pageList(scene)->getContentChildren()) {
        if (auto* page = dynamic_cast<tutorial::TutorialContent*>(actor)) {
            out.push_back(page);
        }
    }
    return out;
}

// The tutorial on windows of other pixel sizes: the design screen stays 640 x 960.
class TutorialDisplay : public hamcam::test::GameScreenFixture,
                        public ::testing::WithParamInterface<engine::Size> {
protected:
    // Starts from the drawing options and changes just the pixel size, which comes from the test
    // parameter.
    hamcam::test::HeadlessEngine::Options options() const override {
        hamcam::test::HeadlessEngine::Options o = drawn();
        o.pixels = GetParam();
        return o;
    }
};

TEST_P(TutorialDisplay, TwoPagesEachOneDisplayHeightBelowTheOther) {
    changer()->changeScene(12, 0);
    ASSERT_TRUE(stepUntilState(State::FLOW_TUTORIAL_START, 30));
    engine::Node* scene = runningLayer();
    ASSERT_NE(dynamic_cast<tutorial::TutorialScene*>(scene), nullptr);

    std::vector<tutorial::TutorialContent*> shown = pages(scene);
    ASSERT_EQ(shown.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        tutorial::TutorialContent* page = shown[static_cast<std::size_t>(i)];
        EXPECT_EQ(page->getIndex(), i);
        // Page 0 sits at y 0 and page 1 at y -960, so the second follows the first without a gap
        // or an overlap.
        EXPECT_EQ(page->getPosition(), engine::Vec2(0, -960.0f * static_cast<float>(i)));
        EXPECT_EQ(page->getContentImageSize(), engine::Size(640, 960));
    }
    // The list scrolls from the first page to the end of the second.
    EXPECT_FLOAT_EQ(pageList(scene)->getMoveValue(), 960);
    // The list rests at the centre of the 640 x 960 design screen. This 480 is the lowest y in the
    // scroll tests, and 480 + 960 = 1440 the highest.
    EXPECT_EQ(pageList(scene)->getPosition(), engine::Vec2(320, 480));
}

// 640 x 960 and 320 x 480 have the design's 2:3 shape, while 1080 x 1920 is narrower for its
// height and 768 x 1024 wider, so the layout is tried with and without a mismatch in shape.
INSTANTIATE_TEST_SUITE_P(Windows, TutorialDisplay,
                         ::testing::Values(engine::Size(640, 960), engine::Size(1080, 1920),
                                           engine::Size(768, 1024), engine::Size(320, 480)));

// Gives a test a running home screen and keeps a pointer to it, so that the test can tell whether
// the very same scene comes back after the tutorial closes.
class TutorialSceneTest : public hamcam::test::GameScreenFixture {
protected:
    // The flag has to be stored before the home screen is entered: with false the home screen
    // opens the tutorial by itself, which would get in the way of the tests that push it
    // themselves.
    void startOnHomeScreen(bool tutorialSeen = true) {
        writer.writeBoolData(data::DataKey::DATAKEY_BOOL_TUTORIAL_START, tutorialSeen);
        ASSERT_NO_FATAL_FAILURE(enter(SceneId::SCENE_GAME, State::FLOW_GAME_START));
        home = runningLayerAs<game::GameScene>();
        ASSERT_NE(home, nullptr);
    }

    lib::WriteSaveData writer;
    game::GameScene* home = nullptr;
};

// On the first visit the home screen opens the tutorial by itself, once.
TEST_F(TutorialSceneTest, TheHomeScreensFirstTimePushLandsHereAndClosingGoesBack) {
    startOnHomeScreen(false);
    ASSERT_TRUE(stepUntilState(State::FLOW_TUTORIAL_START, 120));
    EXPECT_TRUE(store().getBool(data::DataKey::DATAKEY_BOOL_TUTORIAL_START));
    step(40); // the fade in
    auto* scene = runningLayerAs<tutorial::TutorialScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(pages(scene).size(), 2u);

    tap(kCloseButton);
    // The flow state is already the home screen's right after the tap, before a frame has run; the
    // 60 frames that follow let the scene change finish.
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    step(60);
    // The same object as before must be running and be the one scene left, which shows that the
    // tutorial lay on top of the home screen and did not replace it.
    EXPECT_EQ(runningLayer(), home);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(director().getSceneCount(), 1u);
}

TEST_F(TutorialSceneTest, TouchesWhileLoadingNeitherScrollNorClose) {
    startOnHomeScreen();
    changer()->pushScene(12, 0, State::FLOW_GAME_START);
    step();
    ASSERT_EQ(state(), State::FLOW_TUTORIAL_LOAD);
    auto* scene = runningLayerAs<tutorial::TutorialScene>();
    ASSERT_NE(scene, nullptr);
    BaseScrollManager* list = pageList(scene);

    // The state is checked again before every round because loading may end after any step. The
    // limit of 10 keeps a load that never ends from hanging the test; the state check after the
    // loop then fails.
    for (int frame = 0; state() == State::FLOW_TUTORIAL_LOAD && frame < 10; ++frame) {
        // A drag of 400 points upwards, which would take the list from 480 to 880 if it were
        // listened to.
        press({320, 300});
        move({320, 700});
        release({320, 700});
        tap(kCloseButton);
        EXPECT_FLOAT_EQ(list->getPositionY(), 480);
        // Two scenes mean that the tutorial is still on top of the home screen, so the tap did not
        // close it.
        EXPECT_EQ(director().getSceneCount(), 2u);
        step();
    }
    EXPECT_EQ(state(), State::FLOW_TUTORIAL_START);
    // The close button acts from the frame after it has seen its state.
    step();
    tap(kCloseButton);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
}

TEST_F(TutorialSceneTest, ThePagesScrollBetweenTheFirstAndTheEndOfTheSecond) {
    startOnHomeScreen();
    changer()->pushScene(12, 0, State::FLOW_GAME_START);
    ASSERT_TRUE(stepUntilState(State::FLOW_TUTORIAL_START, 120));
    step();
    BaseScrollManager* list = pageList(runningLayer());

    // The list follows the finger point for point: 700 - 200 = 500 upwards takes it from 480 to
    // 980.
    press({320, 200});
    move({320, 700});
    release({320, 700});
    EXPECT_FLOAT_EQ(list->getPositionY(), 980);
    // Another 800 would give 1780, but the list stops at 1440, where the end of the second page
    // meets the bottom of the screen.
    press({320, 100});
    move({320, 900});
    release({320, 900});
    EXPECT_FLOAT_EQ(list->getPositionY(), 1440);
    // Downwards by 800 and then 60 gives 1440 - 860 = 580. That leaves the list 100 points short
    // of its rest, so the glide after the release has some way to go and a limit to stop at.
    press({320, 900});
    move({320, 100});
    move({320, 40});
    release({320, 40});
    EXPECT_FLOAT_EQ(list->getPositionY(), 580);
    // A flick glides on until it reaches the first page.
    step(30);
    EXPECT_FLOAT_EQ(list->getPositionY(), 480);
}

// The same screen, drawn.
class TutorialScreenshotTest : public TutorialSceneTest {
protected:
    hamcam::test::HeadlessEngine::Options options() const override { return drawn(); }
};

TEST_F(TutorialScreenshotTest, ScreenshotOfThePagesWithEveryPictureFound) {
    ASSERT_NE(renderer(), nullptr);
    startOnHomeScreen();
    // Capturing begins before the push, so that messages logged while the tutorial loads its
    // pictures are among the lines searched at the end.
    engine::LogCapture log;
    changer()->pushScene(12, 0, State::FLOW_GAME_START);
    ASSERT_TRUE(stepUntilState(State::FLOW_TUTORIAL_START, 120));
    step();
    EXPECT_TRUE(saveScreenshot("tutorial_page1.png"));
    expectDrawn(runningLayer(),
                {{"close", TutorialTag::TUTORIAL_CLASS_BUTTON_CLOSE, 2000, {0, 860, 100, 100}}});
    ASSERT_EQ(pages(runningLayer()).size(), 2u);
    // The first page fills the screen.
    const Footprint first = footprint(pages(runningLayer())[0]);
    // Hiding the page must change more than half of the 640 x 960 screen, that is over 307,200
    // pixels.
    EXPECT_GT(first.pixels, 640 * 960 / 2) << describe(first);
    // Half-way down: the end of the first page above the start of the second.
    press({320, 200});
    // 480 points upwards is half a page, which puts the border between the two pages at y 480, the
    // middle of the screen.
    move({320, 680});
    release({320, 680});
    step();
    EXPECT_TRUE(saveScreenshot("tutorial_between.png"));
    EXPECT_TRUE(noPlaceholders());
    // Each page fills its half and no more.
    const Footprint upper = footprint(pages(runningLayer())[0]);
    const Footprint lower = footprint(pages(runningLayer())[1]);
    EXPECT_GT(upper.pixels, 640 * 480 / 2) << describe(upper);
    EXPECT_GT(lower.pixels, 640 * 480 / 2) << describe(lower);
    // The bounds may pass the border at 480 by 10 points either way, so a soft edge does not fail
    // the test but a page drawn over the other one does.
    EXPECT_GE(upper.bounds.getMinY(), 470) << describe(upper);
    EXPECT_LE(lower.bounds.getMaxY(), 490) << describe(lower);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("cannot read"), std::string::npos) << line;
    }
}

} // namespace
