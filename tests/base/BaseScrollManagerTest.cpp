/*
 * Tests a scrolling list of boards, alone and linked to a scroll bar, with scripted fingers and
 * counted frames. build() lays out the boards, registers the list and the bar with the scene's
 * touch check and steps until the finish state, the one they are enabled in. The tests then drag
 * or tap and read the list's position, its velocity and the taps on the boards. The list's y runs
 * from 480 at the top to 480 plus the move range, which is the height of the rows less the
 * window's 400.
 */
#include "base/ScrollTestSupport.h"
#include "base/ScrollWorkingBarAndManager.h"
#include "base/TestActors.h"
#include "data/CommonTag.h"
#include "engine/Log.h"
#include "lib/BaseCheckTouch.h"
#include "lib/SingletonGameState.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace hamcam::test;

// The window of every list here: 640 x 400 centred at (320, 480), the list's top shown with the
// manager at (320, 480).
constexpr engine::Vec2 kWindow{320, 480};
// Around kWindow this covers y from 280 to 680, so touches at 300 or 630 begin inside the window
// and one at 900 begins outside.
constexpr engine::Size kWindowSize{640, 400};

class BaseScrollManagerTest : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
        lib::SingletonGameState::getInstance()->changeState(kTestPrepare);
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    // A list of `count` boards of `boardSize`, in `columns` columns, and with a bar when asked.
    void build(int count, engine::Size boardSize, int columns = 1, bool withBar = false,
               float space = 0) {
        // The arguments are copied into the lambda, so it does not depend on build() still running
        // when the scene calls it; the actors are left in the fixture's members for the tests.
        layer = TestScene::create([=, this](TestScene* scene) {
            manager = TestScrollManager::create();
            manager->initTag(50);
            manager->addEnableState(kTestFinish);
            manager->addAccelerationState(kTestFinish);
            manager->setScrollWidthNum(columns);
            manager->setConstSpendMoveTime(0.01f);
            manager->setTouchPos(kWindow, false);
            manager->setTouchSize(kWindowSize);
            manager->setScrollStartPosition(kWindow);
            manager->setContentBetweenSpace(space);
            for (int i = 0; i < count; ++i) {
                TestBoard* board = TestBoard::create(boardSize, kTestFinish);
                // Rows run down from the window's top edge.
                int row = i / columns;
                // Columns are centred on x = 0: three of width 180 stand at -180, 0 and 180, a
                // single one at 0. A top board 100 high is at y = 200 - 50 = 150 from the list,
                // which is 630 on screen while the list is at 480.
                board->setPosition((static_cast<float>(i % columns) - (columns - 1) / 2.0f) *
                                       boardSize.width,
                                   kWindowSize.height / 2 - boardSize.height / 2 -
                                       static_cast<float>(row) * (boardSize.height + space));
                manager->addChild(board);
                boards.push_back(board);
            }
            scene->addChild(manager, 0, manager->getTag());
            touch(scene)->addTouch(manager);
            if (withBar) {
                manager->useBar();
                bar = TestScrollBar::create();
                bar->initTag(51);
                bar->addEnableState(kTestFinish);
                bar->createContentImage("no_such_slider.png"); // the 64 x 64 checker
                // A track of 408 less the 64 of the picture leaves 344 points of travel, so the
                // bar runs from y = 734 down to 390.
                bar->setScrollBarData(408, {600, 734});
                scene->addChild(bar, 0, bar->getTag());
                touch(scene)->addTouch(bar);
            }
        });
        runScene(BaseScene::createScene(layer));
        // Gives loading up to ten frames. If that is not enough the ASSERT below fails the test,
        // but it returns from build() alone.
        for (int i = 0; i < 10 && lib::SingletonGameState::getInstance()->state() != kTestFinish;
             ++i) {
            step();
        }
        ASSERT_EQ(lib::SingletonGameState::getInstance()->state(), kTestFinish);
    }

    static lib::BaseCheckTouch* touch(TestScene* scene) {
        return dynamic_cast<lib::BaseCheckTouch*>(
            scene->getChildByTag(data::CommonTag::COMMON_CLASS_CHECK_TOUCH));
    }

    // Drags from `from` by each step in turn, one frame per step, and lets go.
    void drag(engine::Vec2 from, const std::vector<float>& steps) {
        // No frame is stepped after the let-go, so a flick still has its full velocity when this
        // returns and the caller's next step is the first frame of the glide.
        press(from);
        engine::Vec2 at = from;
        for (float dy : steps) {
            at.y += dy;
            move(at);
            step();
        }
        release(at);
    }

    float y() const { return manager->getPositionY(); }

    TestScene* layer = nullptr;
    TestScrollManager* manager = nullptr;
    TestScrollBar* bar = nullptr;
    std::vector<TestBoard*> boards;
};

TEST_F(BaseScrollManagerTest, AFlickGlidesOnLosingAFixedAmountEachFrame) {
    build(10, {200, 100});
    ASSERT_FLOAT_EQ(manager->getMoveValue(), 600);
    drag({320, 300}, {10, 20});
    // 480 + 10 + 20 = 510. The velocity is the last step alone, 20, and not the sum or the mean of
    // the steps.
    ASSERT_FLOAT_EQ(y(), 510);
    EXPECT_FLOAT_EQ(manager->getVelocity(), 20);

    // Each frame takes off 1.96: 20 - 1.96 = 18.04, and after ten frames 20 - 19.6 = 0.4. Another
    // loss would turn the glide round, so it ends there with velocity 0.
    const double expected[] = {18.04, 16.08, 14.12, 12.16, 10.2, 8.24, 6.28, 4.32, 2.36, 0.4};
    for (double glide : expected) {
        float before = y();
        step();
        EXPECT_NEAR(y() - before, glide, 1e-3);
    }
    float stopped = y();
    step(5);
    EXPECT_FLOAT_EQ(y(), stopped);
    EXPECT_FLOAT_EQ(manager->getVelocity(), 0);
    for (TestBoard* board : boards) {
        EXPECT_TRUE(board->taps.empty());
    }
}

TEST_F(BaseScrollManagerTest, TheGlideWaitsWhileAnotherPhaseHoldsTheState) {
    build(10, {200, 100});
    drag({320, 300}, {10, 20});
    step();
    float held = y();
    lib::SingletonGameState::getInstance()->changeState(kTestLoad + 50);
    step(5);
    EXPECT_FLOAT_EQ(y(), held);
    lib::SingletonGameState::getInstance()->changeState(kTestFinish);
    step();
    // The frame before the pause moved 18.04, and this one moves 16.08, the next value in the row:
    // the five frames in the other state cost no speed.
    EXPECT_NEAR(y() - held, 16.08, 1e-3);
}

TEST_F(BaseScrollManagerTest, AListShorterThanItsWindowDoesNotMove) {
    engine::LogCapture log;
    build(3, {200, 100});
    // Three rows of 100 are 300, less than the window's 400, so the range is held at 0 and does
    // not become -100.
    EXPECT_FLOAT_EQ(manager->getMoveValue(), 0);
    drag({320, 480}, {40, 40, -10});
    EXPECT_FLOAT_EQ(y(), kWindow.y);
    step(5);
    EXPECT_FLOAT_EQ(y(), kWindow.y);
    EXPECT_TRUE(log.contains("配列数 3 横の数 1"));
}

TEST_F(BaseScrollManagerTest, AnEmptyListLogsAndKeepsNoRange) {
    // Opened before build(), because the line is logged while the list loads.
    engine::LogCapture log;
    build(0, {200, 100});
    EXPECT_TRUE(log.contains("配列がない"));
    EXPECT_FLOAT_EQ(manager->getMoveValue(), 0);
}

TEST_F(BaseScrollManagerTest, LimitsHoldTheListAndCancelTheGlide) {
    build(10, {200, 100});
    // Past the top: the list stays at its start.
    drag({320, 600}, {-30, -30});
    EXPECT_FLOAT_EQ(y(), kWindow.y);
    step();
    EXPECT_FLOAT_EQ(y(), kWindow.y);
    EXPECT_FLOAT_EQ(manager->getVelocity(), 0);

    // A hard flick glides into the bottom limit and stops there.
    drag({320, 300}, {100, 150});
    step();
    step();
    step();
    EXPECT_FLOAT_EQ(y(), kWindow.y + 600);
    EXPECT_FLOAT_EQ(manager->getVelocity(), 0);
    step(3);
    EXPECT_FLOAT_EQ(y(), kWindow.y + 600);
}

TEST_F(BaseScrollManagerTest, ATapHitsTheContentUnderTheFingerButADragDoesNot) {
    build(10, {200, 100});
    engine::Vec2 first{320, 630}; // centre of the top board
    tap(first);
    EXPECT_EQ(boards[0]->taps, (std::vector<std::string>{"End"}));
    EXPECT_TRUE(boards[1]->taps.empty());

    // Moves within the frame of the first move still make a tap.
    press(first);
    move({320, 632});
    move({320, 631});
    release({320, 631});
    EXPECT_EQ(boards[0]->taps.size(), 2u);

    // A drag that ends over a content is no tap.
    drag({320, 530}, {20, 20, 20, 20, 20});
    // Board 0 may keep its two earlier taps; the others must have none.
    for (TestBoard* board : boards) {
        EXPECT_LE(board->taps.size(), board == boards[0] ? 2u : 0u);
    }

    // Nor is a touch that began outside the window.
    step(30);
    press({320, 900});
    // Adds the distance scrolled to 630, so the finger is let go over board 0 where it now stands.
    release({320, 630 + y() - kWindow.y});
    EXPECT_EQ(boards[0]->taps.size(), 2u);
}

TEST_F(BaseScrollManagerTest, SevenBoardsInThreeColumnsMakeThreeRows) {
    // The seventh board opens a third row that still counts in full. The space of 8 is added to
    // each row, the last included, which gives 624 - 400 = 224.
    build(7, {180, 200}, 3, false, 8);
    EXPECT_EQ(manager->getRowCount(), 3);
    EXPECT_FLOAT_EQ(manager->getMoveValue(), 3 * (200 + 8) - 400);
}

TEST_F(BaseScrollManagerTest, TheRangeGrowsAsContentsArrive) {
    build(4, {200, 100});
    EXPECT_FLOAT_EQ(manager->getMoveValue(), 0);
    for (int i = 0; i < 3; ++i) {
        manager->addChild(TestBoard::create({200, 150}, kTestFinish));
    }
    // The range is worked out again in a frame, not in addChild. Rows count with their own
    // heights: 400 + 450 - 400 = 450.
    step();
    EXPECT_FLOAT_EQ(manager->getMoveValue(), 4 * 100 + 3 * 150 - 400);
}

TEST_F(BaseScrollManagerTest, TheBarAndTheListMoveEachOtherInProportion) {
    build(10, {200, 100}, 1, true);
    ASSERT_FLOAT_EQ(manager->getMoveValue(), 600);
    auto* working = dynamic_cast<ScrollWorkingBarAndManager*>(
        layer->getChildByTag(data::CommonTag::COMMON_CLASS_SCROLL_WORKING_BAR_AND_MANAGER));
    ASSERT_NE(working, nullptr);
    EXPECT_EQ(working->getManager(), manager);
    EXPECT_EQ(working->getBar(), bar);
    EXPECT_FLOAT_EQ(bar->getTravel(), 408 - 64);

    // Dragging the bar down 34 points scrolls the list up by 34 x 600 / 408.
    drag({600, 734}, {-17, -17});
    EXPECT_FLOAT_EQ(bar->getPositionY(), 700);
    EXPECT_NEAR(y(), kWindow.y + 50, 1e-3);

    // Scrolling the list back down 50 points brings the bar back up 34.
    drag({320, 500}, {-25, -25});
    // The same ratio the other way round: 50 x 408 / 600 = 34, so both are back where they
    // started.
    EXPECT_NEAR(y(), kWindow.y, 1e-3);
    EXPECT_NEAR(bar->getPositionY(), 734, 1e-3);

    // The bar keeps to its track.
    drag({600, 734}, {40});
    EXPECT_FLOAT_EQ(bar->getPositionY(), 734);
    // The finger goes 800 points down, far more than the 344 of travel: the bar stops at 390 and
    // the list stands at its full range of 600.
    drag({600, 734}, {-400, -400});
    EXPECT_FLOAT_EQ(bar->getPositionY(), 734 - 344);
    EXPECT_FLOAT_EQ(y(), kWindow.y + 600);
}

TEST_F(BaseScrollManagerTest, AListWithABarLoadsOnlyOnceTheBarHasMadeTheLink) {
    layer = TestScene::create([this](TestScene* scene) {
        manager = TestScrollManager::create();
        // From here on the list counts as loaded only when a bar is linked to it, so without one
        // it keeps the whole scene in the load state.
        manager->useBar();
        scene->addChild(manager);
    });
    runScene(BaseScene::createScene(layer));
    step(4);
    EXPECT_FALSE(manager->isLoadEnd());
    EXPECT_EQ(lib::SingletonGameState::getInstance()->state(), kTestLoad);
    // Joins while the load is already waiting. Three frames are enough for it to make the link,
    // for both to report loaded and for the scene to finish.
    TestScrollBar* late = TestScrollBar::create();
    layer->addChild(late);
    step(3);
    EXPECT_TRUE(late->isLoadEnd());
    EXPECT_TRUE(manager->isLoadEnd());
    EXPECT_EQ(lib::SingletonGameState::getInstance()->state(), kTestFinish);
}

} // namespace
