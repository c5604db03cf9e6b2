/*
 * Runs the engine's actions on nodes in a headless scene and checks what they do to the node and
 * when they end. A table of cases samples one property at set times, while the other tests count
 * call-backs, running actions and live nodes. Most tests step in frames of 1/60 s; those about
 * catching up call the director's mainLoop() with a frame length of their own. Nodes from
 * addNode() start at (100, 100), so expected positions are that plus the distance moved.
 */
#include "CoreTestNodes.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace engine;

class ActionTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        scene = Scene::create();
        runScene(scene);
    }
    Node* addNode() {
        Node* node = Node::create();
        // A start away from the origin tells absolute from relative moves: MoveTo 200 ends at 200,
        // while MoveBy 60 ends at 160.
        node->setPosition(Vec2(100, 100));
        scene->addChild(node);
        return node;
    }
    // Runs frames until `seconds` have passed since the start of the test's stepping.
    void stepTo(double seconds) {
        // Rounding matters: a product such as 29.0 / 60 * 60 may land just under 29, and plain
        // truncation would then lose a frame.
        const int target = static_cast<int>(std::lround(seconds * 60));
        step(target - frames_);
        frames_ = target;
    }
    Scene* scene = nullptr;

private:
    // Counts only the frames run through stepTo(). After a direct step(), stepTo(0.25) still runs
    // 15 frames and so ends at frame 16.
    int frames_ = 0;
};

enum class Prop { X, Y, Scale, Rotation, Opacity, Visible };

// Reduces each property to one float so that a single table can hold all cases; visibility becomes
// 1 or 0, and scale is read on the x axis only.
float read(const Node* node, Prop prop) {
    switch (prop) {
    case Prop::X:
        return node->getPositionX();
    case Prop::Y:
        return node->getPositionY();
    case Prop::Scale:
        return node->getScaleX();
    case Prop::Rotation:
        return node->getRotation();
    case Prop::Opacity:
        return node->getOpacity();
    case Prop::Visible:
        return node->isVisible() ? 1.0f : 0.0f;
    }
    // Reached only for a value outside the enumeration; each named one returns above.
    return 0;
}

struct ActionCase {
    const char* name;
    // A factory rather than a finished action, because the table is static and each action should
    // be made just before the node runs it.
    std::function<Action*()> make;
    Prop prop;
    // Times have to ascend, since the test steps by the difference from one sample to the next.
    std::vector<std::pair<double, float>> samples; // seconds after the start, expected value
    // Left empty when the node's starting state will do; the test checks for that before calling
    // it.
    std::function<void(Node*)> prepare = {};
};

// Each kind of action on a node starting at (100, 100), scale 1, rotation 0, opacity 255.
const std::vector<ActionCase>& actionCases() {
    // EaseIn with rate 2 is at 0.5^2 = 0.25 of the way at half time, so x is 125; EaseOut is at
    // 0.5^(1/2) = 0.7071, so 170.71. Two jumps in 1 s peak at 0.25 and 0.75 s, 40 above the start.
    // RotateTo from 350 to 10 goes up through 360 rather than back through 180, yet ends at 10,
    // not 370.
    static const std::vector<ActionCase> cases = {
        {"MoveTo",
         [] { return MoveTo::create(1, Vec2(200, 100)); },
         Prop::X,
         {{0.5, 150}, {1, 200}, {1.5, 200}}},
        {"MoveBy",
         [] { return MoveBy::create(1, Vec2(60, 0)); },
         Prop::X,
         {{0.25, 115}, {1, 160}, {2, 160}}},
        {"ScaleTo", [] { return ScaleTo::create(1, 3); }, Prop::Scale, {{0.5, 2}, {1, 3}}},
        {"ScaleBy", [] { return ScaleBy::create(1, 2); }, Prop::Scale, {{0.5, 1.5f}, {1, 2}}},
        {"RotateTo", [] { return RotateTo::create(1, 90); }, Prop::Rotation, {{0.5, 45}, {1, 90}}},
        {"RotateTo the short way",
         [] { return RotateTo::create(1, 10); },
         Prop::Rotation,
         {{0.5, 360}, {1, 10}},
         [](Node* n) { n->setRotation(350); }},
        {"RotateBy",
         [] { return RotateBy::create(1, -90); },
         Prop::Rotation,
         {{0.5, -45}, {1, -90}}},
        {"FadeIn starts from 0",
         [] { return FadeIn::create(1); },
         Prop::Opacity,
         {{0.5, 128}, {1, 255}}},
        {"FadeOut", [] { return FadeOut::create(1); }, Prop::Opacity, {{0.5, 128}, {1, 0}}},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, Prop::Opacity, {{0.5, 155}, {1, 55}}},
        {"JumpBy height",
         [] { return JumpBy::create(1, Vec2(100, 0), 40, 2); },
         Prop::Y,
         {{0.25, 140}, {0.5, 100}, {0.75, 140}, {1, 100}}},
        {"JumpBy x",
         [] { return JumpBy::create(1, Vec2(100, 0), 40, 2); },
         Prop::X,
         {{0.5, 150}, {1, 200}}},
        {"EaseIn",
         [] { return EaseIn::create(MoveBy::create(1, Vec2(100, 0)), 2); },
         Prop::X,
         {{0.5, 125}, {1, 200}}},
        {"EaseOut",
         [] { return EaseOut::create(MoveBy::create(1, Vec2(100, 0)), 2); },
         Prop::X,
         {{0.5, 170.7107f}, {1, 200}}},
        {"EaseBackOut overshoots",
         [] { return EaseBackOut::create(MoveBy::create(1, Vec2(100, 0))); },
         Prop::X,
         {{0.5, 208.7698f}, {1, 200}}},
        {"Show",
         [] { return Show::create(); },
         Prop::Visible,
         {{1.0 / 60, 1}},
         [](Node* n) { n->setVisible(false); }},
        {"Hide", [] { return Hide::create(); }, Prop::Visible, {{1.0 / 60, 0}}},
        {"DelayTime inside a Sequence",
         [] {
             // The delay takes up the first half, so x is still 100 at 0.5 s and halfway through
             // the move, at 125, at 0.75 s.
             return Sequence::create(DelayTime::create(0.5f), MoveBy::create(0.5f, Vec2(50, 0)));
         },
         Prop::X,
         {{0.5, 100}, {0.75, 125}, {1, 150}}},
        {"Sequence",
         [] {
             // Only y is sampled, which shows that the second move waits for the first: y stays at
             // 100 until 0.5 s.
             return Sequence::create(
                 {MoveBy::create(0.5f, Vec2(50, 0)), MoveBy::create(0.5f, Vec2(0, 50))});
         },
         Prop::Y,
         {{0.5, 100}, {0.75, 125}, {1, 150}}},
        {"Spawn",
         [] { return Spawn::create(MoveBy::create(1, Vec2(100, 0)), ScaleTo::create(0.5f, 2)); },
         Prop::Scale,
         {{0.25, 1.5f}, {0.5, 2}, {1, 2}}},
        {"Repeat",
         [] { return Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), 3); },
         Prop::X,
         {{0.25, 105}, {0.5, 110}, {1.25, 125}, {1.5, 130}, {2, 130}}},
        {"RepeatForever",
         [] { return RepeatForever::create(RotateBy::create(0.5f, 90)); },
         Prop::Rotation,
         {{0.25, 45}, {1, 180}, {1.25, 225}}},
    };
    return cases;
}

TEST_F(ActionTest, EachKindShowsTheExpectedValueAtSetTimes) {
    for (const ActionCase& c : actionCases()) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        // Has to come before runAction(), so that the action starts from the prepared state, such
        // as the rotation of 350.
        if (c.prepare) {
            c.prepare(node);
        }
        node->runAction(c.make());
        int frames = 0;
        for (const auto& [seconds, expected] : c.samples) {
            const int target = static_cast<int>(std::lround(seconds * 60));
            step(target - frames);
            frames = target;
            // Opacity moves in whole steps, so the halfway value 127.5 may be read as 127 or 128.
            const float tolerance = c.prop == Prop::Opacity ? 1.0f : 1e-2f;
            EXPECT_NEAR(read(node, c.prop), expected, tolerance) << "at " << seconds << " s";
        }
        // Also ends the actions that never finish by themselves, such as RepeatForever, before the
        // next case runs.
        node->removeFromParent();
    }
}

TEST_F(ActionTest, AnInstantAtTheEndOfASequenceFiresOnceInTheFrameItEnds) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)),
                                     CallFunc::create([&calls] { ++calls; })));
    // The move lasts 30 frames, so after 29 the call-back must not have fired yet.
    stepTo(29.0 / 60);
    EXPECT_EQ(calls, 0);
    stepTo(0.5);
    // Frame 30 both ends the move and fires the call-back; waiting for the next frame would leave
    // this at 0.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(node->getPositionX(), 130);
    stepTo(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, OneLongFrameRunsEveryPartOfASequenceOnceAndInOrder) {
    Node* node = addNode();
    std::vector<std::string> calls;
    auto mark = [&calls](const char* name) {
        return CallFunc::create([&calls, name] { calls.push_back(name); });
    };
    node->runAction(Sequence::create({mark("a"), MoveBy::create(0.2f, Vec2(10, 0)), mark("b"),
                                      MoveBy::create(0.2f, Vec2(0, 10)), mark("c")}));
    // A single frame of 5 s covers the whole 0.4 s sequence, so both moves must reach their ends
    // and no call-back may be skipped.
    Director::instance().mainLoop(5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(node->getPositionX(), 110);
    EXPECT_FLOAT_EQ(node->getPositionY(), 110);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatRunsEachRoundsInstantsOnceAtTheStartOfTheRound) {
    struct Case {
        const char* name;
        // Both vectors need the same length, because callsAfter is read with the frame's index.
        std::vector<float> frameLengths;
        std::vector<int> callsAfter;
    };
    // Rounds of 0.1 s that begin with a call-back, three times.
    const Case cases[] = {
        {"frames of 1/60 s", std::vector<float>(20, 1.0f / 60), {1, 1, 1, 1, 1, 2, 2, 2, 2, 2,
                                                                 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {"one long frame", {1.0f}, {3}},
        {"frames of 0.15 s", {0.15f, 0.15f, 0.15f}, {2, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        int calls = 0;
        node->runAction(Repeat::create(
            Sequence::create(CallFunc::create([&calls] { ++calls; }), DelayTime::create(0.1f)), 3));
        for (std::size_t i = 0; i < c.frameLengths.size(); ++i) {
            // With frames of 0.15 s, the first passes 0.1 s and so starts round two (2 calls), and
            // the second passes 0.2 s and starts round three (3 calls). The third frame must add
            // none.
            Director::instance().mainLoop(c.frameLengths[i]);
            EXPECT_EQ(calls, c.callsAfter[i]) << "after frame " << i + 1;
        }
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, RepeatForeverKeepsItsRhythmOverLongFrames) {
    Node* node = addNode();
    int beats = 0;
    node->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.25f), CallFunc::create([&beats] { ++beats; }))));
    // Beats are due at 0.25, 0.5, 0.75 and 1 s, so this one frame has to deliver four.
    Director::instance().mainLoop(1.0f);
    EXPECT_EQ(beats, 4);
    Director::instance().mainLoop(0.2f);
    EXPECT_EQ(beats, 4);
    // The time reaches 1.25 s here. The fifth beat comes only if the 0.2 s of the frame before was
    // carried over and not dropped.
    Director::instance().mainLoop(0.05f);
    EXPECT_EQ(beats, 5);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SpawnRunsItsInstantsOnceAndEndsWithItsLongestPart) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Spawn::create(CallFunc::create([&calls] { ++calls; }),
                                  MoveBy::create(0.5f, Vec2(10, 0)), FadeOut::create(0.25f)));
    step();
    EXPECT_EQ(calls, 1);
    stepTo(0.25);
    EXPECT_EQ(node->getOpacity(), 0);
    // The fade is over, but the spawn goes on until the 0.5 s move ends.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    stepTo(0.5);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTest, ACallbackMayStopItsOwnActionOrRemoveItsNode) {
    Node* stopper = addNode();
    Action* own = nullptr;
    // The pointer is captured by reference because it is assigned only after the lambda has been
    // made; a copy would still be null when the call-back runs.
    own = Sequence::create(CallFunc::create([stopper, &own] { stopper->stopAction(own); }),
                           MoveBy::create(1, Vec2(100, 0)));
    stopper->runAction(own);

    // Taken before the second node is made, so that equality at the end proves that the node was
    // freed after removing itself.
    const int before = coretest::liveCount();
    coretest::WatchedNode* remover = coretest::WatchedNode::create("remover");
    scene->addChild(remover);
    Node* seen = nullptr;
    remover->runAction(Sequence::create(CallFuncN::create([&seen](Node* n) {
                                            seen = n;
                                            n->removeFromParent();
                                        }),
                                        MoveBy::create(1, Vec2(100, 0))));
    // 70 frames are more than the 1 s move needs, so a sequence that went on after its stop would
    // have carried the node to 200.
    step(70);
    EXPECT_FLOAT_EQ(stopper->getPositionX(), 100);
    EXPECT_EQ(stopper->numberOfRunningActions(), 0u);
    // Only the addresses are compared, since the node is gone by now.
    EXPECT_EQ(seen, remover);
    EXPECT_EQ(coretest::liveCount(), before);
}

TEST_F(ActionTest, StopOneStopByTagAndStopAll) {
    Node* node = addNode();
    Action* move = node->runAction(MoveBy::create(1, Vec2(60, 0)));
    node->runAction(RotateBy::create(1, 60));
    Action* scale = ScaleTo::create(1, 2);
    scale->setTag(5);
    node->runAction(scale);
    EXPECT_EQ(node->getActionByTag(5), scale);
    EXPECT_EQ(node->numberOfRunningActions(), 3u);

    // After 30 of 60 frames each action is halfway: x is 130, the scale 1.5 and the rotation 30.
    step(30);
    node->stopAction(move);
    node->stopActionByTag(5);
    EXPECT_EQ(node->getActionByTag(5), nullptr);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    step(30);
    // A stopped action leaves its value where it was: 130 and 1.5 stay, while the rotation runs on
    // to 60.
    EXPECT_NEAR(node->getPositionX(), 130, 1e-3);
    EXPECT_NEAR(node->getScale(), 1.5f, 1e-3);
    EXPECT_NEAR(node->getRotation(), 60, 1e-3);
    EXPECT_EQ(node->numberOfRunningActions(), 0u); // the rotation has finished

    node->runAction(RepeatForever::create(MoveBy::create(1, Vec2(1, 0))));
    node->runAction(FadeOut::create(1));
    node->stopAllActions();
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    const Vec2 at = node->getPosition();
    step(10);
    EXPECT_EQ(node->getPosition(), at);
    // The fade was stopped before its first frame, so the opacity is untouched.
    EXPECT_EQ(node->getOpacity(), 255);
}

TEST_F(ActionTest, ClonesRunIndependentlyOneNodeEach) {
    Node* first = addNode();
    Node* second = addNode();
    ActionInterval* original =
        Sequence::create(MoveBy::create(0.5f, Vec2(20, 0)), ScaleTo::create(0.5f, 3));
    first->runAction(original);
    step(30);
    // The original has finished its move by now. The clone must still begin with the move and not
    // at the original's point in time, so 30 frames later it has moved 20 and not yet scaled.
    second->runAction(original->clone());
    step(30);
    EXPECT_FLOAT_EQ(first->getPositionX(), 120);
    EXPECT_FLOAT_EQ(first->getScale(), 3);
    EXPECT_FLOAT_EQ(second->getPositionX(), 120);
    EXPECT_FLOAT_EQ(second->getScale(), 1);

    // One action object cannot run on two nodes at once; the second run is refused.
    Action* shared = MoveBy::create(1, Vec2(10, 0));
    first->runAction(shared);
    LogCapture capture;
    // The refusal is expected, so the log is kept quiet just for this call while the capture looks
    // for the message.
    setLogQuiet(true);
    second->runAction(shared);
    setLogQuiet(false);
    EXPECT_TRUE(capture.contains("clone"));
    // The one action is the clone, still in its scaling half; 2 would mean that the shared action
    // had been accepted.
    EXPECT_EQ(second->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, AnActionStoppedOnOneNodeMayRunOnAnotherAtOnce) {
    Node* first = addNode();
    Node* second = addNode();
    Action* shared = MoveBy::create(1, Vec2(60, 0));
    first->runAction(shared);
    step(30);
    // Stopping gives up the first node's hold on the action, without which the second runAction()
    // would be refused as in the clone test.
    first->stopAction(shared);
    LogCapture capture;
    second->runAction(shared);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
    EXPECT_EQ(second->numberOfRunningActions(), 1u);
    step(60);
    EXPECT_FLOAT_EQ(first->getPositionX(), 130);
    // The action starts afresh on its new node: the full 60 is travelled although half of it had
    // already been played on the first.
    EXPECT_FLOAT_EQ(second->getPositionX(), 160);

    // The same from a call-back while the first node's actions are being stepped.
    Action* handed = MoveBy::create(1, Vec2(40, 0));
    first->runAction(handed);
    // The hand-over happens in the middle of the first node's stepping, so its list of actions
    // changes while it is in use.
    first->runAction(CallFunc::create([&] {
        first->stopAction(handed);
        second->runAction(handed);
    }));
    // One frame for the hand-over and 60 for the move, which takes the second node from 160 to 200
    // whether or not it already moves in the first of them.
    step(61);
    EXPECT_FLOAT_EQ(second->getPositionX(), 200);
    EXPECT_EQ(first->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsStandStillOnANodeOutsideTheRunningScene) {
    Node* loose = Node::create();
    loose->runAction(MoveBy::create(1, Vec2(60, 0)));
    step(30);
    EXPECT_FLOAT_EQ(loose->getPositionX(), 0);
    scene->addChild(loose);
    step(60);
    // The full distance in 60 frames shows that the 30 frames spent outside the scene did not
    // count as elapsed time.
    EXPECT_FLOAT_EQ(loose->getPositionX(), 60);
}

TEST_F(ActionTest, FinishedActionsAndWhatTheyHoldAreFreed) {
    const int before = coretest::liveCount();
    {
        // The inner scope drops this reference at its end, leaving the copy inside the call-back
        // to keep the node alive.
        RefPtr<coretest::WatchedNode> held(coretest::WatchedNode::create("held"));
        Node* node = addNode();
        node->runAction(Sequence::create(DelayTime::create(0.1f),
                                         CallFunc::create([held] { held->setTag(1); })));
    }
    step(2);
    // Two frames are less than the 6 of the delay, so the call-back and its copy still exist.
    EXPECT_EQ(coretest::liveCount(), before + 1);
    step(10);
    EXPECT_EQ(coretest::liveCount(), before);
}

} // namespace
