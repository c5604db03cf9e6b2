/*
 * Steps scene fades frame by frame and checks which scenes run, what the cover looks like and what
 * stays alive. Watched scenes and their actors write enter and exit lines to a shared journal,
 * count their updates and are included in a live count, so a test can see the switch from several
 * sides. A frame is a sixtieth of a second: a fade of 0.5 takes 30 frames and one of 1 takes 60. A
 * scene request is carried out when the next frame starts, and that frame already counts towards
 * the fade.
 */
#include "CoreTestNodes.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using coretest::actorOf;
using coretest::journal;
using coretest::liveCount;
using coretest::makeWatchedScene;
using coretest::WatchedNode;
using coretest::WatchedScene;
using engine::Director;
using engine::TransitionFade;

class TransitionTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        journal().clear();
    }
    Director& director = Director::instance();
};

TEST_F(TransitionTest, AFadeKeepsTheOldSceneRunningAndFinishesOnTime) {
    WatchedScene* old = makeWatchedScene("old");
    // The director gives up the old scene when the fade ends, and its actor's counter is still
    // read after that.
    engine::RefPtr<WatchedScene> keepOld(old);
    runScene(old);
    step();
    WatchedScene* next = makeWatchedScene("next");
    const int oldBefore = actorOf(old)->updates;
    director.replaceScene(TransitionFade::create(0.5f, next));
    step(); // the fade starts as this frame starts
    // During the fade the director's running scene is the transition itself, while both scenes
    // inside it also count as running.
    ASSERT_NE(director.getRunningScene()->asTransition(), nullptr);
    EXPECT_TRUE(old->isRunning());
    EXPECT_TRUE(next->isRunning());

    journal().clear();
    // Together with the step above this makes 29 frames, one short of the end.
    step(28);
    // Both scenes got every frame of the fade; the new one has not been told it is in.
    EXPECT_EQ(actorOf(old)->updates, oldBefore + 29);
    EXPECT_EQ(actorOf(next)->updates, 29);
    EXPECT_TRUE(journal().empty());
    step(); // the 30th frame of the fade ends it
    EXPECT_EQ(director.getRunningScene(), next);
    EXPECT_FALSE(old->isRunning());
    // The old scene leaves before the new one is told that it has entered, and in both cases the
    // scene comes before its actor.
    EXPECT_EQ(journal(), (std::vector<std::string>{"old:exit", "old.actor:exit", "next:entered",
                                                   "next.actor:entered"}));
    step(3);
    // The old scene was still updated in the 30th frame, the one that ended the fade, and in none
    // of the three after it.
    EXPECT_EQ(actorOf(old)->updates, oldBefore + 30);
}

TEST_F(TransitionTest, TheFadeCoverGrowsToFullThenShrinks) {
    runScene(makeWatchedScene("old"));
    TransitionFade* fade = TransitionFade::create(1, makeWatchedScene("next"));
    // The opacity is read through this pointer after the director has taken over the fade, so the
    // test holds its own reference.
    engine::RefPtr<TransitionFade> keep(fade);
    director.replaceScene(fade);
    const struct {
        // Counted from the start of the fade, not from the previous sample; the loop steps by the
        // difference.
        int frames;
        int opacity;
    } samples[] = {{15, 128}, {30, 255}, {45, 128}, {59, 9}};
    int done = 0;
    for (const auto& s : samples) {
        step(s.frames - done);
        done = s.frames;
        EXPECT_NEAR(fade->getFadeOpacity(), s.opacity, 1) << "after " << s.frames << " frames";
    }
}

TEST_F(TransitionTest, TheFadeDrawsTheOldSceneThenBlackThenTheNewOne) {
    if (renderer() == nullptr) {
        GTEST_SKIP() << "no headless renderer";
    }
    auto coloured = [this](const std::string& name, engine::Color4B colour) {
        WatchedScene* scene = makeWatchedScene(name);
        // A layer-sized solid quad drawn by a plain node.
        struct Fill : engine::Node {
            engine::Color4B colour;
            // The opacity argument is ignored, so any darkening in the picture comes from the
            // fade's cover and not from this node.
            void draw(engine::Renderer& r, const engine::AffineTransform& world, float) override {
                r.fillRect(engine::Rect(0, 0, 640, 960), world, colour);
            }
        };
        Fill* fill = engine::createAutoreleased<Fill>();
        fill->colour = colour;
        scene->addChild(fill);
        return scene;
    };
    auto centre = [this] {
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        renderer()->readPixels(rgba, w, h);
        // Pixels lie row by row with four bytes each. In a picture 4 wide and 2 high the middle is
        // (1 * 4 + 2) * 4 = byte 24. The cast widens the product before it is formed.
        const std::size_t i = (static_cast<std::size_t>(h / 2) * w + w / 2) * 4;
        // Alpha is set to 255 instead of read, so the comparisons are about colour alone.
        return engine::Color4B{rgba[i], rgba[i + 1], rgba[i + 2], 255};
    };
    runScene(coloured("red", {255, 0, 0, 255}));
    step();
    EXPECT_EQ(centre(), (engine::Color4B{255, 0, 0, 255}));
    director.replaceScene(TransitionFade::create(1, coloured("blue", {0, 0, 255, 255})));
    step(30); // half way: fully black
    EXPECT_LE(centre().r, 10);
    EXPECT_LE(centre().b, 10);
    step(30);
    EXPECT_EQ(centre(), (engine::Color4B{0, 0, 255, 255}));
}

TEST_F(TransitionTest, ReplacingInTheMiddleOfAFadeLeaksNothing) {
    // A baseline, since the count is shared and need not start at zero.
    const int before = liveCount();
    runScene(makeWatchedScene("a"));
    step();
    director.replaceScene(TransitionFade::create(0.5f, makeWatchedScene("b")));
    step(10);
    // The running scene is now a fade, 10 of its 30 frames in, so this replaces a transition
    // together with the two scenes it holds.
    director.replaceScene(TransitionFade::create(0.5f, makeWatchedScene("c")));
    step(10);
    director.replaceScene(makeWatchedScene("d"));
    step();
    // The cast holds because "d" came without a fade: the running scene is a watched scene here,
    // not a transition.
    EXPECT_EQ(static_cast<WatchedScene*>(director.getRunningScene())->name(), "d");
    // What remains is "d" and its actor; "a", "b", "c" and their actors must be gone.
    EXPECT_EQ(liveCount(), before + 2);
    // And a reset in the middle of a fade ends both of its scenes.
    director.replaceScene(TransitionFade::create(0.5f, makeWatchedScene("e")));
    step(5);
    director.reset();
    EXPECT_EQ(liveCount(), before);
}

TEST_F(TransitionTest, APushWithAFadeKeepsTheCoveredSceneForThePop) {
    WatchedScene* home = makeWatchedScene("home");
    runScene(home);
    step();
    director.pushScene(TransitionFade::create(0.5f, makeWatchedScene("option")));
    // One frame more than the fade's 30, so the pushed scene has taken over.
    step(31);
    // The finished fade leaves no entry of its own: the two are home and option.
    ASSERT_EQ(director.getSceneCount(), 2u);
    EXPECT_EQ(static_cast<WatchedScene*>(director.getRunningScene())->name(), "option");
    EXPECT_FALSE(home->isRunning());
    const int homeUpdates = actorOf(home)->updates;
    step(10);
    EXPECT_EQ(actorOf(home)->updates, homeUpdates);
    director.popScene();
    step(2);
    EXPECT_EQ(director.getRunningScene(), home);
    // Both frames after the pop reach home, so it resumes in the very frame that carries out the
    // pop.
    EXPECT_EQ(actorOf(home)->updates, homeUpdates + 2);
}

TEST_F(TransitionTest, AZeroLengthFadeSwitchesWithinTheFrame) {
    runScene(makeWatchedScene("a"));
    WatchedScene* b = makeWatchedScene("b");
    director.replaceScene(TransitionFade::create(0, b));
    // One frame both starts and ends the fade, so the running scene is already "b" and not the
    // transition.
    step();
    EXPECT_EQ(director.getRunningScene(), b);
}

} // namespace
