/*
 * Feeds touches to the engine's dispatcher and checks who receives them, in which order and with
 * which coordinates. The receiving layers write lines such as "first:began 0@(10,20)", that is
 * name, kind, touch id and position, into one shared journal, and the tests compare that list with
 * the expected one. Most tests go through the fixture's press, move, release and tap helpers; the
 * first calls the dispatcher directly so that one call can carry two touches. Scene changes need a
 * step before the next tap, because the director carries them out at a frame.
 */
#include "CoreTestNodes.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::journal;
using coretest::linesStartingWith;
using coretest::TouchLog;
using engine::Director;
using engine::Vec2;

class TouchTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // The journal outlives a single test, so lines left by an earlier one would otherwise show
        // up in the comparisons.
        journal().clear();
        scene = engine::Scene::create();
        runScene(scene);
    }
    // The layer joins the scene that SetUp already runs. Layers with equal priority are told in
    // the order of these calls, so the order in a test body matters.
    TouchLog* addLayer(const std::string& name, int priority = 0) {
        TouchLog* layer = TouchLog::create(name, priority);
        scene->addChild(layer);
        return layer;
    }
    std::vector<std::string> touchLines() {
        std::vector<std::string> lines;
        for (const std::string& line : journal()) {
            // The colon belongs to the pattern, so a layer's name alone can't match. The journal's
            // order is kept, which is what the order checks rely on.
            if (line.find(":began") != std::string::npos ||
                line.find(":moved") != std::string::npos ||
                line.find(":ended") != std::string::npos ||
                line.find(":cancelled") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // Bound when the fixture object is built, before SetUp runs, so the director must keep the
    // same dispatcher for the whole test.
    engine::TouchDispatcher& dispatcher = Director::instance().getTouchDispatcher();
    engine::Scene* scene = nullptr;
};

TEST_F(TouchTest, EveryReceiverGetsEveryEventInPriorityOrderWithAllItsTouches) {
    addLayer("late", 5);
    addLayer("first", -3);
    addLayer("second");
    addLayer("third"); // same priority as "second": order of registration
    // Two touches in one call reach each layer as one event, hence one line with both ids.
    // Priorities -3, 0, 0, 5 give the order first, second, third, late.
    dispatcher.touchesBegan({{0, Vec2(10, 20)}, {1, Vec2(30, 40)}});
    // Touch 0 is still down but didn't move, so the expected lines carry touch 1 alone.
    dispatcher.touchesMoved({{1, Vec2(31, 41)}});
    dispatcher.touchesEnded({{0, Vec2(11, 21)}, {1, Vec2(32, 42)}});
    EXPECT_EQ(touchLines(), (std::vector<std::string>{
                                "first:began 0@(10,20) 1@(30,40)",
                                "second:began 0@(10,20) 1@(30,40)",
                                "third:began 0@(10,20) 1@(30,40)",
                                "late:began 0@(10,20) 1@(30,40)",
                                "first:moved 1@(31,41)",
                                "second:moved 1@(31,41)",
                                "third:moved 1@(31,41)",
                                "late:moved 1@(31,41)",
                                "first:ended 0@(11,21) 1@(32,42)",
                                "second:ended 0@(11,21) 1@(32,42)",
                                "third:ended 0@(11,21) 1@(32,42)",
                                "late:ended 0@(11,21) 1@(32,42)",
                            }));
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST_F(TouchTest, ATouchKnowsWhereItStartedAndWhereItWasBefore) {
    // A plain receiver that is not a layer, registered by hand.
    struct Grab : engine::TouchDelegate {
        // A counted reference, so the touch can still be read after the event that delivered it.
        engine::RefPtr<engine::Touch> keep;
        void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
            // One finger is down, so the front touch is the one with id 3. The second move
            // overwrites what the first one kept.
            keep = touches.front();
        }
    } grab;
    dispatcher.addStandardDelegate(&grab, 0);
    press(Vec2(100, 100), 3);
    move(Vec2(110, 95), 3);
    move(Vec2(130, 90), 3);
    ASSERT_TRUE(grab.keep);
    EXPECT_EQ(grab.keep->getId(), 3);
    EXPECT_EQ(grab.keep->getStartLocation(), Vec2(100, 100));
    EXPECT_EQ(grab.keep->getPreviousLocation(), Vec2(110, 95));
    EXPECT_EQ(grab.keep->getLocation(), Vec2(130, 90));
    // The delta is measured from the previous position, not from the start: (130 - 110, 90 - 95) =
    // (20, -5).
    EXPECT_EQ(grab.keep->getDelta(), Vec2(20, -5));
    // The dispatcher was given the address of a local object, so it has to let go before that
    // object's scope ends.
    dispatcher.removeDelegate(&grab);
}

TEST_F(TouchTest, CancelledTouchesAreToldToReceiversAndForgotten) {
    addLayer("l");
    press(Vec2(5, 5), 0);
    press(Vec2(6, 6), 1);
    // Cancelling takes touch 0 out of the active set while touch 1 stays down and can still end
    // normally.
    cancel(Vec2(5, 5), 0);
    move(Vec2(7, 7), 0); // no longer down: ignored
    release(Vec2(8, 8), 1);
    EXPECT_EQ(touchLines(), (std::vector<std::string>{"l:began 0@(5,5)", "l:began 1@(6,6)",
                                                      "l:cancelled 0@(5,5)", "l:ended 1@(8,8)"}));
    EXPECT_EQ(dispatcher.activeTouchCount(), 0u);
}

TEST_F(TouchTest, OnlyTheRunningScenesLayersReceiveTouches) {
    addLayer("home");
    step();
    engine::Scene* top = engine::Scene::create();
    TouchLog* topLayer = TouchLog::create("top");
    top->addChild(topLayer);
    Director::instance().pushScene(top);
    // The push takes effect at a frame; a tap before this step would still belong to the home
    // scene.
    step();
    tap(Vec2(1, 1));
    Director::instance().popScene();
    step();
    tap(Vec2(2, 2));
    EXPECT_EQ(touchLines(), (std::vector<std::string>{"top:began 0@(1,1)", "top:ended 0@(1,1)",
                                                      "home:began 0@(2,2)", "home:ended 0@(2,2)"}));

    // During a fade neither scene takes touches.
    journal().clear();
    engine::Scene* next = engine::Scene::create();
    next->addChild(TouchLog::create("next"));
    Director::instance().replaceScene(engine::TransitionFade::create(0.5f, next));
    // Half a second is 30 frames, so after 10 the fade is still under way and the tap at (3,3)
    // leaves no line. The 30 frames that follow carry it past its end.
    step(10);
    tap(Vec2(3, 3));
    step(30);
    tap(Vec2(4, 4));
    EXPECT_EQ(touchLines(), (std::vector<std::string>{"next:began 0@(4,4)", "next:ended 0@(4,4)"}));
}

TEST_F(TouchTest, ADisabledOrRemovedLayerReceivesNothing) {
    TouchLog* off = addLayer("off");
    TouchLog* gone = addLayer("gone");
    off->setTouchEnabled(false);
    gone->removeFromParent();
    tap(Vec2(1, 1));
    EXPECT_TRUE(touchLines().empty());
    // Being disabled left the layer in the scene, so switching it on again is enough to receive
    // the next tap.
    off->setTouchEnabled(true);
    tap(Vec2(2, 2));
    EXPECT_EQ(touchLines(), (std::vector<std::string>{"off:began 0@(2,2)", "off:ended 0@(2,2)"}));
}

TEST_F(TouchTest, ReceiversAddedOrRemovedDuringAnEventAreSafe) {
    // Priority 0 comes before 1, so the remover's handler runs while the victim is still waiting
    // for the same event.
    TouchLog* remover = addLayer("remover", 0);
    TouchLog* victim = addLayer("victim", 1);
    remover->onTouch = [this, victim](TouchLog* self, const std::string& kind) {
        if (kind == "began") {
            victim->removeFromParent();                        // not called for this event any more
            scene->addChild(TouchLog::create("newcomer", -1)); // waits for the next event
            // This comes last in the branch, after the captured pointers have been used, because
            // it detaches the layer that stores this very handler.
            self->removeFromParent();                          // the handler's own layer
        }
    };
    press(Vec2(1, 1));
    release(Vec2(1, 1));
    // The newcomer has no began line even though its priority -1 would put it first: it joined
    // while that event was being delivered. By the release the other two are gone.
    EXPECT_EQ(touchLines(),
              (std::vector<std::string>{"remover:began 0@(1,1)", "newcomer:ended 0@(1,1)"}));
    step();
}

TEST_F(TouchTest, PriorityChangesTakeEffectForTheNextEvent) {
    addLayer("a", 0);
    TouchLog* b = addLayer("b", 1);
    b->setTouchPriority(-1);
    tap(Vec2(0, 0));
    // Exactly one line shows that the change moved the layer's registration and did not add a
    // second one.
    EXPECT_EQ(linesStartingWith("b:began").size(), 1u);
    EXPECT_EQ(touchLines().front(), "b:began 0@(0,0)");
}

} // namespace
