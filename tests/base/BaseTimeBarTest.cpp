/*
 * Checks the fill level of a time bar and the thresholds that make it call execute. Setting a time
 * or a percentage limits the value to the bar's range, updates the picture and fires at most one
 * armed threshold. A fired threshold stays spent until addArrivalPercent or arrivalPercentAgain
 * arms it again. The test bar records each percentage it receives and, with levelUp set, changes
 * its own maximum and value from inside that callback.
 */
#include "base/BaseTimeBar.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A level bar: each time it fills up it records the level-up, raises its maximum and starts
// again from 0.
class TestLevelBar : public BaseTimeBar {
public:
    static TestLevelBar* create() { return engine::createAutoreleased<TestLevelBar>(); }
    void execute(float percent) override {
        fired.push_back(percent);
        if (levelUp && percent >= 100) {
            // These calls run inside the setBarTime that fired, so the reset to 0 has to survive
            // the rest of that outer call. The threshold is spent by now; without arming it again,
            // the next fill would not fire.
            setTimeBarMax(getMaxTime() * 2);
            setBarTime(0);
            addArrivalPercent(100);
        }
    }
    std::vector<float> fired;
    // Off by default, so that a full bar keeps its value and maximum in the other tests.
    bool levelUp = false;
};

class BaseTimeBarTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
        bar = TestLevelBar::create();
        // With a maximum of 10, a time of 4 reads as 40 percent.
        bar->createTimeBar("timebar_level_front.png", "timebar_level_back.png", 10);
    }
    void TearDown() override {
        bar.reset();
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    // The bar is never added to a scene, so this reference is what keeps it alive during a test.
    engine::RefPtr<TestLevelBar> bar;
};

TEST_F(BaseTimeBarTest, AValueAboveTheMaximumFillsTheBarAndFiresOnceUntilReArmed) {
    bar->addArrivalPercent(100);
    bar->setBarTime(4);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 40);
    EXPECT_TRUE(bar->fired.empty());

    bar->setBarTime(25);
    EXPECT_FLOAT_EQ(bar->getSpendTime(), 10);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 100);
    EXPECT_EQ(bar->fired, (std::vector<float>{100}));

    // The bar is still full, but its threshold is spent, so the count stays at 1.
    bar->setBarTime(10);
    EXPECT_EQ(bar->fired.size(), 1u);
    bar->addArrivalPercent(100);
    bar->setBarTime(10);
    EXPECT_EQ(bar->fired.size(), 2u);
}

TEST_F(BaseTimeBarTest, ALevelBarStartsAgainFromZeroWithItsNewMaximum) {
    bar->levelUp = true;
    bar->addArrivalPercent(100);
    // 12 is cut to the maximum of 10 and fires at 100 percent. The callback then doubles the
    // maximum to 20 and goes back to 0; the surplus of 2 is not carried over.
    bar->setBarTime(12);
    EXPECT_EQ(bar->fired, (std::vector<float>{100}));
    EXPECT_FLOAT_EQ(bar->getMaxTime(), 20);
    EXPECT_FLOAT_EQ(bar->getSpendTime(), 0);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 0);
    bar->setBarTime(20);
    EXPECT_EQ(bar->fired.size(), 2u);
}

TEST_F(BaseTimeBarTest, AtMostOneThresholdFiresPerValue) {
    bar->addArrivalPercent(50);
    bar->addArrivalPercent(100);
    // A full bar passes both; they fire on two calls, each with the percentage reached.
    bar->setBarTime(10);
    EXPECT_EQ(bar->fired, (std::vector<float>{100}));
    bar->setBarTime(10);
    EXPECT_EQ(bar->fired, (std::vector<float>{100, 100}));
    bar->setBarTime(10);
    EXPECT_EQ(bar->fired.size(), 2u);
    // Arms both thresholds again. 60 passes only the one at 50, and execute receives the 60
    // reached, not the 50 armed. At 70 nothing fires: 50 is spent and 100 is not reached.
    bar->arrivalPercentAgain();
    bar->setBarPercent(60);
    EXPECT_EQ(bar->fired, (std::vector<float>{100, 100, 60}));
    bar->setBarPercent(70);
    EXPECT_EQ(bar->fired.size(), 3u);
}

TEST_F(BaseTimeBarTest, ADownwardBarIsFullAtZeroAndEmptyAtTheMaximum) {
    bar->setUpOrDown(false);
    bar->setBarTime(0);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 100);
    // A downward bar shows what is left: (10 - 2.5) / 10 is 75 percent.
    bar->setBarTime(2.5f);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 75);
    bar->setBarTime(10);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 0);

    bar->addArrivalPercent(20);
    // The percentage means the visible fill, so 30 percent is time 7 of 10. Here a threshold is
    // passed by falling to it: 30 is still above 20, while -5 is cut to 0 and fires with 0.
    bar->setBarPercent(30);
    EXPECT_FLOAT_EQ(bar->getSpendTime(), 7);
    EXPECT_TRUE(bar->fired.empty());
    bar->setBarPercent(-5);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 0);
    EXPECT_EQ(bar->fired, (std::vector<float>{0}));
}

TEST_F(BaseTimeBarTest, BarSetUpFillsFromTheChosenEdge) {
    EXPECT_EQ(bar->getTimeBar()->getMidpoint(), engine::Vec2(0, 1));
    EXPECT_EQ(bar->getTimeBar()->getBarChangeRate(), engine::Vec2(1, 0));
    EXPECT_NE(bar->getContentImage(), nullptr);
    // The midpoint is the edge the fill grows from, so its x moves from 0 to 1; the change rate of
    // (1, 0) lets only the width vary.
    bar->setStartLeftOrRight(false);
    EXPECT_EQ(bar->getTimeBar()->getMidpoint(), engine::Vec2(1, 0));
    bar->setFrontPosition({12, 3});
    EXPECT_EQ(bar->getTimeBar()->getPosition(), engine::Vec2(12, 3));
    bar->setBarTime(5);
    // Sets the time to 0 but shows a full picture, so on this upward bar the two disagree on
    // purpose.
    bar->stopFullInitBar();
    EXPECT_FLOAT_EQ(bar->getSpendTime(), 0);
    EXPECT_FLOAT_EQ(bar->getTimeBar()->getPercentage(), 100);

    engine::RefPtr<TestLevelBar> small(TestLevelBar::create());
    // A maximum of 0.5 is raised to 1, and without a back picture there is no content image.
    small->createTimeBar("timebar_level_front.png", 0.5f);
    EXPECT_FLOAT_EQ(small->getMaxTime(), 1);
    EXPECT_EQ(small->getContentImage(), nullptr);
}

TEST_F(BaseTimeBarTest, OperationsBeforeTheBarExistsAreLogged) {
    engine::RefPtr<TestLevelBar> none(TestLevelBar::create());
    engine::LogCapture log;
    // The time is kept even though there is no bar to draw it on.
    none->setBarTime(0.5f);
    none->setStartLeftOrRight(true);
    none->stopFullInitBar();
    none->setFrontPosition({0, 0});
    EXPECT_TRUE(log.contains("バーを作って by update"));
    EXPECT_TRUE(log.contains("バーを作って by leftright"));
    EXPECT_TRUE(log.contains("バーを作って by full init"));
    EXPECT_TRUE(log.contains("バーを作って by front"));
    EXPECT_FLOAT_EQ(none->getSpendTime(), 0.5f);
}

} // namespace
