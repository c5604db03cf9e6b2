/*
 * Runs per-frame updates and scheduled methods on nodes, moves time on with the fixture's step,
 * and checks which callbacks ran, in what order and with what time. The callbacks write to logs
 * and counters that the tests compare with exact expected values. Those values rest on a step of
 * one sixtieth of a second. Nodes are called only while they belong to the running scene, which
 * the fixture creates before each test.
 */
#include "CoreTestNodes.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::WatchedNode;
using engine::Vec2;

class SchedulerTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        scene = engine::Scene::create();
        runScene(scene);
    }
    engine::Scene* scene = nullptr;
};

// A node with two named selectors, to exercise schedule/unschedule by method.
class Ticker : public engine::Node {
public:
    static Ticker* create(std::vector<std::string>* log) {
        Ticker* t = engine::createAutoreleased<Ticker>();
        // tick and tock write through this pointer without a check, so a Ticker has to come from
        // create, and the vector must outlive its last callback.
        t->log_ = log;
        return t;
    }
    void tick(float dt) {
        log_->push_back("tick");
        tickTime += dt;
        if (stopTickInside) {
            unschedule(&Ticker::tick);
        }
    }
    void tock(float dt) {
        // Rounds to the nearest millisecond, so frame times that add up to slightly less than 0.1
        // s still log as 100.
        log_->push_back("tock " + std::to_string(static_cast<int>(dt * 1000 + 0.5f)));
    }
    bool stopTickInside = false;
    double tickTime = 0;

private:
    std::vector<std::string>* log_ = nullptr;
};

TEST_F(SchedulerTest, UpdatesRunInTheOrderTheyWereScheduled) {
    std::vector<std::string> order;
    for (const char* name : {"c", "a", "b"}) {
        WatchedNode* node = WatchedNode::create(name);
        node->onUpdate = [&order](WatchedNode* self) { order.push_back(self->name()); };
        scene->addChild(node);
        node->scheduleUpdate();
    }
    step(2);
    // The names are in neither alphabetical nor reverse order, so sorting by name could not give
    // this result.
    EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "b", "c", "a", "b"}));
}

TEST_F(SchedulerTest, UpdateGetsTheFrameTimeAndOnlyWhileRunning) {
    // This reference keeps the node alive after it leaves the scene, so its counter can still be
    // read.
    engine::RefPtr<WatchedNode> node(WatchedNode::create("n"));
    node->scheduleUpdate(); // scheduled before it joins a running scene
    step(3);
    EXPECT_EQ(node->updates, 0);
    scene->addChild(node.get());
    step(60);
    EXPECT_EQ(node->updates, 60);
    EXPECT_NEAR(node->seconds, 1.0, 1e-4);
    // With false no cleanup is asked for, so the updates have to stop because the node has left
    // the running scene.
    node->removeFromParentAndCleanup(false);
    step(5);
    EXPECT_EQ(node->updates, 60);
}

TEST_F(SchedulerTest, UnschedulingFromInsideTheCallbackStopsItAtOnce) {
    std::vector<std::string> log;
    Ticker* ticker = Ticker::create(&log);
    scene->addChild(ticker);
    ticker->stopTickInside = true;
    ticker->schedule(&Ticker::tick);
    EXPECT_TRUE(ticker->isScheduled(&Ticker::tick));
    step(5);
    EXPECT_EQ(log, std::vector<std::string>{"tick"});
    EXPECT_FALSE(ticker->isScheduled(&Ticker::tick));
}

TEST_F(SchedulerTest, AnUpdateUnschedulingItselfRunsExactlyOnce) {
    WatchedNode* node = WatchedNode::create("once");
    node->onUpdate = [](WatchedNode* self) { self->unscheduleUpdate(); };
    scene->addChild(node);
    node->scheduleUpdate();
    step(10);
    EXPECT_EQ(node->updates, 1);
}

TEST_F(SchedulerTest, SelectorsWithAnIntervalGetTheTimeSinceTheirLastCall) {
    std::vector<std::string> log;
    Ticker* ticker = Ticker::create(&log);
    scene->addChild(ticker);
    ticker->schedule(&Ticker::tock, 0.1f);
    // Thirteen frames are about 217 ms, room for two calls of six frames (100 ms) each but not for
    // a third.
    step(13);
    EXPECT_EQ(log, (std::vector<std::string>{"tock 100", "tock 100"}));
    // Scheduling the same method again only changes the interval.
    log.clear();
    ticker->schedule(&Ticker::tock, 0.05f);
    // Six frames are 100 ms, which now holds two calls. A second entry beside the old one would
    // add a "tock 100" or similar extra line.
    step(6);
    EXPECT_EQ(log, (std::vector<std::string>{"tock 50", "tock 50"}));
}

TEST_F(SchedulerTest, EntriesAddedDuringAFrameFirstRunInTheNextOne) {
    std::vector<std::string> order;
    WatchedNode* first = WatchedNode::create("first");
    WatchedNode* second = WatchedNode::create("second");
    second->onUpdate = [&order](WatchedNode*) { order.push_back("second"); };
    first->onUpdate = [&order, second](WatchedNode*) {
        order.push_back("first");
        second->scheduleUpdate();
    };
    scene->addChild(first);
    scene->addChild(second);
    first->scheduleUpdate();
    step();
    EXPECT_EQ(order, std::vector<std::string>{"first"});
    step();
    // In the second frame first calls scheduleUpdate on second again, and second still runs just
    // once in it.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first", "second"}));
}

TEST_F(SchedulerTest, PausingANodeStopsItsUpdatesAndActionsUntilResumed) {
    WatchedNode* node = WatchedNode::create("n");
    scene->addChild(node);
    node->scheduleUpdate();
    // 60 points in one second is one point a frame, so the position can be read as a count of the
    // frames the action ran.
    node->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
    step(30);
    node->pauseSchedulerAndActions();
    EXPECT_TRUE(node->isSchedulerAndActionsPaused());
    step(30);
    EXPECT_EQ(node->updates, 30);
    // Had the action kept running through the pause, x would be 60 here.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    // Resuming through the scheduler is enough for the action too, which goes on from 30 and does
    // not jump over the paused time.
    engine::Director::instance().getScheduler().resumeTarget(node);
    step(30);
    EXPECT_EQ(node->updates, 60);
    EXPECT_NEAR(node->getPositionX(), 60, 1e-3);
}

TEST_F(SchedulerTest, CleanupDropsEverySelectorOfTheSubtree) {
    engine::Scheduler& scheduler = engine::Director::instance().getScheduler();
    // Counts are compared with this starting value, so entries that already exist do not matter.
    const std::size_t before = scheduler.entryCount();
    std::vector<std::string> log;
    Ticker* parent = Ticker::create(&log);
    Ticker* child = Ticker::create(&log);
    parent->addChild(child);
    scene->addChild(parent);
    parent->scheduleUpdate();
    parent->schedule(&Ticker::tick);
    child->schedule(&Ticker::tock);
    // The parent's update counts as an entry of its own beside the two scheduled methods.
    EXPECT_EQ(scheduler.entryCount(), before + 3);
    parent->removeFromParent();
    // Only the parent is removed, so a return to the old count shows that the child's entry went
    // with it.
    EXPECT_EQ(scheduler.entryCount(), before);
    step();
    EXPECT_TRUE(log.empty());
}

} // namespace
