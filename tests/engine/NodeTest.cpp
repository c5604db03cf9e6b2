/*
 * Exercises the node tree: child order, lookup by tag, entering and leaving, lifetime, changes
 * made from inside callbacks, transforms, and drawing. Each test builds a small tree, mostly under
 * the running scene that the fixture prepares, and advances frames with step() where timing
 * matters. Results are read from the tree itself, from a shared journal of enter and exit calls,
 * from a count of live nodes, or from probes that record their draw calls. Removed nodes are freed
 * only when a frame ends, so the lifetime tests compare counts before and after stepping.
 */
#include "CoreTestNodes.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using coretest::journal;
using coretest::liveCount;
using coretest::WatchedNode;
using engine::Node;
using engine::Vec2;

class NodeTest : public hamcam::test::HeadlessFixture {
protected:
    // The base set-up comes first, since the scene is created and run on the engine it prepares.
    // The journal is shared between tests, so leftovers are cleared here.
    void SetUp() override {
        HeadlessFixture::SetUp();
        journal().clear();
        scene = engine::Scene::create();
        runScene(scene);
    }
    // Borrowed: the fixture takes no reference of its own.
    engine::Scene* scene = nullptr;
};

// The cast is unchecked, so every child of `parent` must be a WatchedNode.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) {
        names.push_back(static_cast<const WatchedNode*>(child)->name());
    }
    return names;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenByArrival) {
    struct Add {
        const char* name;
        int z;
    };
    // Sorted by z this gives c and f at -1, b and e at 0, g at 1, a and d at 2, with each pair in
    // the order it was added.
    const Add adds[] = {{"a", 2}, {"b", 0}, {"c", -1}, {"d", 2}, {"e", 0}, {"f", -1}, {"g", 1}};
    for (const Add& add : adds) {
        scene->addChild(WatchedNode::create(add.name), add.z);
    }
    EXPECT_EQ(childNames(scene), (std::vector<std::string>{"c", "f", "b", "e", "g", "a", "d"}));

    // Reordering counts as a new arrival within its new z.
    scene->reorderChild(scene->getChildren()[2], 2);
    // Index 2 was b, which leaves z 0 and lands behind a and d at z 2.
    EXPECT_EQ(childNames(scene), (std::vector<std::string>{"c", "f", "e", "g", "a", "d", "b"}));
}

TEST_F(NodeTest, ChildByTagFindsTheFirstInChildOrder) {
    // "late" is added first but has the higher z, so child order is other, early, late, and the
    // lookup for tag 7 must return "early".
    scene->addChild(WatchedNode::create("late"), 3, 7);
    scene->addChild(WatchedNode::create("early"), 1, 7);
    scene->addChild(WatchedNode::create("other"), 0, 8);
    ASSERT_NE(scene->getChildByTag(7), nullptr);
    EXPECT_EQ(static_cast<WatchedNode*>(scene->getChildByTag(7))->name(), "early");
    EXPECT_EQ(scene->getChildByTag(99), nullptr);

    // Removal by tag takes the same first match, which leaves "late" as the only holder of tag 7.
    scene->removeChildByTag(7);
    EXPECT_EQ(static_cast<WatchedNode*>(scene->getChildByTag(7))->name(), "late");
}

TEST_F(NodeTest, AddingToARunningParentEntersTheChildAndRemovingExitsIt) {
    WatchedNode* parent = WatchedNode::create("p");
    // The parent is not running yet, so adding the child enters nothing. Both enter when the
    // parent joins the scene: first an enter pass over parent and child, then an entered pass in
    // the same order.
    parent->addChild(WatchedNode::create("c"));
    EXPECT_FALSE(parent->isRunning());
    scene->addChild(parent);
    EXPECT_TRUE(parent->isRunning());
    EXPECT_TRUE(parent->getChildren()[0]->isRunning());
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"p:enter", "c:enter", "p:entered", "c:entered"}));

    journal().clear();
    // No frame is stepped after this, so the parent can still be read below although the scene has
    // let go of it.
    parent->removeFromParent();
    EXPECT_FALSE(parent->isRunning());
    EXPECT_EQ(journal(), (std::vector<std::string>{"p:exit", "c:exit"}));
}

TEST_F(NodeTest, ARemovedChildLivesUntilTheFrameEndsAndIsThenFreed) {
    const int before = liveCount();
    WatchedNode* child = WatchedNode::create("c");
    scene->addChild(child);
    // Ends the frame the child was created in. Otherwise the creating pool's reference, not the
    // delayed release on removal, could be what keeps the child alive below.
    step();
    EXPECT_EQ(liveCount(), before + 1);
    scene->removeChild(child);
    EXPECT_EQ(child->getParent(), nullptr); // still valid to touch
    EXPECT_EQ(liveCount(), before + 1);
    step();
    EXPECT_EQ(liveCount(), before);
}

TEST_F(NodeTest, ANodeMovedToAnotherParentSurvivesThePoolDrain) {
    WatchedNode* a = WatchedNode::create("a");
    WatchedNode* b = WatchedNode::create("b");
    WatchedNode* child = WatchedNode::create("c");
    scene->addChild(a);
    scene->addChild(b);
    a->addChild(child);
    step();
    // Passing false detaches the child without cleanup, since it is about to be used again under
    // `b`.
    child->removeFromParentAndCleanup(false);
    b->addChild(child);
    // Gives any release owed by the removal time to happen. A count of 1 is then b's hold alone; a
    // higher one would mean a reference was left behind.
    step(2);
    ASSERT_EQ(b->getChildrenCount(), 1u);
    EXPECT_EQ(b->getChildren()[0], child);
    EXPECT_EQ(child->getReferenceCount(), 1u);
}

// Tree changes made from the three places game code runs: an update, an action call-back and
// a touch handler. Each removes itself and a sibling, and adds a new node; nothing crashes, the
// removed nodes get no further call and are freed at the end of the frame.
enum class Origin { Update, ActionCallback, TouchHandler };

// Found by GoogleTest through argument-dependent lookup, so it has to stay in the namespace of
// Origin. Failures then show the name instead of raw bytes.
void PrintTo(Origin origin, std::ostream* os) {
    switch (origin) {
    case Origin::Update:
        *os << "Update";
        break;
    case Origin::ActionCallback:
        *os << "ActionCallback";
        break;
    case Origin::TouchHandler:
        *os << "TouchHandler";
        break;
    }
}

class NodeRemovalTest : public NodeTest, public ::testing::WithParamInterface<Origin> {};

TEST_P(NodeRemovalTest, RemovingNodesFromInsideACallbackIsSafe) {
    const int before = liveCount();
    coretest::TouchLog* layer = coretest::TouchLog::create("layer");
    scene->addChild(layer);
    WatchedNode* self = WatchedNode::create("self");
    WatchedNode* sibling = WatchedNode::create("sibling");
    layer->addChild(self);
    layer->addChild(sibling);
    self->scheduleUpdate();
    sibling->scheduleUpdate();

    // The order matters: "added" joins the layer just before the layer leaves the scene, so it
    // goes too and the scene ends empty. In the update case this closure is stored in `self`, so
    // freeing `self` at once would destroy the closure while it runs.
    auto mutate = [this, layer, self, sibling] {
        self->removeFromParent();
        sibling->removeFromParent();
        layer->addChild(WatchedNode::create("added"));
        scene->removeChild(layer); // the handler's own layer goes too
    };
    switch (GetParam()) {
    case Origin::Update:
        self->onUpdate = [mutate](WatchedNode*) { mutate(); };
        break;
    case Origin::ActionCallback:
        // The MoveBy after the call-back leaves the sequence unfinished when its node is removed.
        // The ten steps below must together outlast the 0.05 second delay.
        self->runAction(engine::Sequence::create(engine::DelayTime::create(0.05f),
                                                 engine::CallFunc::create(mutate),
                                                 engine::MoveBy::create(1, Vec2(10, 0))));
        break;
    case Origin::TouchHandler:
        layer->onTouch = [mutate](coretest::TouchLog*, const std::string&) { mutate(); };
        break;
    }

    // The other two origins fire during the steps below; this one needs a tap, sent after one
    // frame has run.
    if (GetParam() == Origin::TouchHandler) {
        step();
        tap(Vec2(10, 10));
    }
    // Keeps the sibling readable after its removal, so that its update count can be compared.
    engine::RefPtr<WatchedNode> watchSibling(sibling);
    step(10);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // The sibling was updated at most in the frames before the removal and never after.
    const int siblingUpdates = sibling->updates;
    step(5);
    EXPECT_EQ(sibling->updates, siblingUpdates);
    // The test's own reference has to go first, or the live count would stay one too high.
    watchSibling.reset();
    EXPECT_EQ(liveCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Origins, NodeRemovalTest,
                         ::testing::Values(Origin::Update, Origin::ActionCallback,
                                           Origin::TouchHandler));

TEST_F(NodeTest, RemoveAllChildrenFromAChildsUpdateIsSafe) {
    const int before = liveCount();
    for (int i = 0; i < 5; ++i) {
        WatchedNode* node = WatchedNode::create("n" + std::to_string(i));
        scene->addChild(node);
        node->scheduleUpdate();
        // Every node carries the same handler, so whichever updates first empties the scene while
        // the remaining nodes are still due in that frame.
        node->onUpdate = [this](WatchedNode*) { scene->removeAllChildren(); };
    }
    step(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(liveCount(), before);
}

// --- geometry ---

TEST_F(NodeTest, ABarGrowingLeftToRightTurnedByMinus90GrowsUpwards) {
    Node* bar = Node::create();
    bar->setContentSize(engine::Size(100, 10));
    bar->setAnchorPoint(Vec2(0, 0.5f));
    bar->setPosition(Vec2(320, 480));
    bar->setRotation(-90);
    scene->addChild(bar);
    // The anchor lies at (0, 5) in the bar, so this point is 100 to its right. Turned by -90 that
    // becomes 100 up: 480 + 100 = 580.
    const Vec2 tip = bar->convertToWorldSpace(Vec2(100, 5));
    EXPECT_NEAR(tip.x, 320, 1e-3);
    EXPECT_NEAR(tip.y, 580, 1e-3);
    // And positive angles turn clockwise: +90 makes it grow downwards.
    bar->setRotation(90);
    EXPECT_NEAR(bar->convertToWorldSpace(Vec2(100, 5)).y, 380, 1e-3);
}

TEST_F(NodeTest, TransformsComposeScaleRotationAndAnchorThroughParents) {
    // `local` is a point in the child's content and `world` is where it must land. In the row
    // scaled by 2 and 3, (40, 20) lies (20, 10) from the anchor, which scales to (40, 30) and
    // doubles in the parent to (80, 60). Added to the anchor's world place (120, 220), that gives
    // (200, 280).
    struct Case {
        Vec2 anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotation;
        Vec2 local;
        Vec2 world;
    };
    // Parent at (100, 200) scaled by 2; the child is 40 x 20 at (10, 10) in the parent.
    const Case cases[] = {
        {{0, 0}, false, 1, 1, 0, {0, 0}, {120, 220}},
        {{0.5f, 0.5f}, false, 1, 1, 0, {20, 10}, {120, 220}},
        {{0.5f, 0.5f}, true, 1, 1, 0, {0, 0}, {120, 220}},
        {{0.5f, 0.5f}, false, 2, 3, 0, {40, 20}, {120 + 2 * 2 * 20, 220 + 2 * 3 * 10}},
        {{0, 0}, false, 1, 1, 90, {10, 0}, {120, 200}},
        {{0, 0}, false, 1, 1, -90, {10, 0}, {120, 240}},
        // Ignoring the anchor for its position (as a layer does), a node still turns about the
        // anchor in its content: its centre stays at (30, 20) and its corner swings round it.
        {{0.5f, 0.5f}, true, 1, 1, 90, {20, 10}, {160, 240}},
        {{0.5f, 0.5f}, true, 1, 1, 90, {0, 0}, {140, 280}},
    };
    Node* parent = Node::create();
    parent->setPosition(Vec2(100, 200));
    parent->setScale(2);
    scene->addChild(parent);
    for (const Case& c : cases) {
        Node* child = Node::create();
        child->setContentSize(engine::Size(40, 20));
        child->setAnchorPoint(c.anchor);
        child->ignoreAnchorPointForPosition(c.ignoreAnchor);
        child->setPosition(Vec2(10, 10));
        child->setScaleX(c.scaleX);
        child->setScaleY(c.scaleY);
        child->setRotation(c.rotation);
        // The child must be in the parent before converting, or the parent's position and scale
        // would be left out.
        parent->addChild(child);
        const Vec2 world = child->convertToWorldSpace(c.local);
        EXPECT_NEAR(world.x, c.world.x, 1e-3) << "rotation " << c.rotation;
        EXPECT_NEAR(world.y, c.world.y, 1e-3) << "rotation " << c.rotation;
        // The way back must undo the whole chain, which is possible because no row has a zero
        // scale.
        const Vec2 back = child->convertToNodeSpace(world);
        EXPECT_NEAR(back.x, c.local.x, 1e-3);
        EXPECT_NEAR(back.y, c.local.y, 1e-3);
    }
}

TEST_F(NodeTest, BoundingBoxCoversTheScaledContentInParentSpace) {
    Node* node = Node::create();
    node->setContentSize(engine::Size(40, 20));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(Vec2(100, 100));
    node->setScale(2);
    // The scaled size is 80 x 40 and its centre sits at (100, 100), so the lower left corner is
    // (100 - 40, 100 - 20).
    EXPECT_EQ(node->boundingBox(), engine::Rect(60, 80, 80, 40));
}

TEST_F(NodeTest, LayersAndScenesHaveTheScreenSizeAndIgnoreTheAnchor) {
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 960));
    EXPECT_EQ(scene->getContentSize(), engine::Size(640, 960));
    layer->setPosition(Vec2(5, 7));
    scene->addChild(layer);
    // The corner lands on the position itself. If a centred anchor counted, it would be at (5 -
    // 320, 7 - 480) instead.
    const Vec2 corner = layer->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(corner.x, 5, 1e-4);
    EXPECT_NEAR(corner.y, 7, 1e-4);
}

// --- drawing ---

// Records what the drawing pass hands it.
class Probe : public Node {
public:
    // `order` is borrowed, so the vector must outlive every draw of the probe. Several probes
    // share one vector, which is how their relative order is seen.
    static Probe* create(std::string name, std::vector<std::string>* order) {
        Probe* probe = engine::createAutoreleased<Probe>();
        probe->name_ = std::move(name);
        probe->order_ = order;
        return probe;
    }
    void draw(engine::Renderer&, const engine::AffineTransform& world, float opacity) override {
        order_->push_back(name_);
        lastWorld = world;
        lastOpacity = opacity;
    }
    engine::AffineTransform lastWorld;
    // Lies outside the opacity range, so a probe that was never drawn cannot pass an opacity
    // check.
    float lastOpacity = -1;

private:
    std::string name_;
    // draw() uses this without a null check, so probes have to be made through create().
    std::vector<std::string>* order_ = nullptr;
};

TEST_F(NodeTest, DrawingVisitsBelowZeroThenTheNodeThenTheRestWithParentTransforms) {
    // Probes record only when a frame is drawn, so without a renderer the test is skipped rather
    // than failed.
    if (renderer() == nullptr) {
        GTEST_SKIP() << "no headless renderer";
    }
    std::vector<std::string> order;
    Probe* parent = Probe::create("parent", &order);
    parent->setPosition(Vec2(100, 50));
    parent->setScale(2);
    Probe* below = Probe::create("below", &order);
    Probe* above = Probe::create("above", &order);
    Probe* hidden = Probe::create("hidden", &order);
    above->setPosition(Vec2(10, 0));
    hidden->setVisible(false);
    // Visible itself, but it must not be drawn, because its parent is hidden.
    hidden->addChild(Probe::create("under-hidden", &order));
    parent->addChild(above, 1);
    // Added after `above` yet drawn first: a negative z puts it before the parent's own draw.
    parent->addChild(below, -1);
    parent->addChild(hidden, 2);
    scene->addChild(parent);
    step();
    EXPECT_EQ(order, (std::vector<std::string>{"below", "parent", "above"}));
    // The point (1, 0) is (11, 0) in the parent, doubles to (22, 0) and moves by the parent's
    // position to (122, 50).
    const Vec2 p = above->lastWorld.apply(Vec2(1, 0));
    EXPECT_NEAR(p.x, 100 + 2 * 10 + 2, 1e-4);
    EXPECT_NEAR(p.y, 50, 1e-4);
}

TEST_F(NodeTest, CascadingOpacityMultipliesIntoChildren) {
    if (renderer() == nullptr) {
        GTEST_SKIP() << "no headless renderer";
    }
    std::vector<std::string> order;
    Probe* outer = Probe::create("outer", &order);
    Probe* inner = Probe::create("inner", &order);
    Probe* leaf = Probe::create("leaf", &order);
    outer->setOpacity(128);
    outer->setCascadeOpacityEnabled(true);
    inner->setOpacity(51);
    outer->addChild(inner);
    inner->addChild(leaf);
    scene->addChild(outer);
    step();
    // The opacity handed to draw() is what comes down from the ancestors, without the node's own
    // value. So `outer` gets 1 despite its 128, and `inner` gets 128 / 255, about 0.502, with its
    // own 51 left out.
    EXPECT_FLOAT_EQ(outer->lastOpacity, 1.0f);
    EXPECT_NEAR(inner->lastOpacity, 128.0f / 255, 1e-6);
    // `inner` does not cascade, so its children start over at 1.
    EXPECT_FLOAT_EQ(leaf->lastOpacity, 1.0f);
}

} // namespace
