/*
 * Checks how the director switches scenes, runs frames and maps the window to the design screen.
 * Scenes built from the watched test nodes write their call-backs to a shared journal and count
 * live instances, so a test can see the order of a switch and whether the old scene was freed.
 * Scene changes are requests that take effect at a frame boundary, which is why a step follows
 * each one before its result is checked. Other tests watch the texture caches as pictures fall out
 * of use.
 */
#include "CoreTestNodes.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using coretest::actorOf;
using coretest::journal;
using coretest::liveCount;
using coretest::WatchedNode;
using coretest::WatchedScene;
using engine::Director;
using engine::Vec2;

class DirectorTest : public hamcam::test::HeadlessFixture {
protected:
    // The journal is shared by the whole process, so lines of an earlier test must go. The live
    // count is not reset, which is why tests compare it with a value taken at their start.
    void SetUp() override {
        HeadlessFixture::SetUp();
        journal().clear();
    }
    // A scene whose child node counts updates and moves 60 points a second.
    WatchedScene* makeScene(const std::string& name) {
        // At 60 frames a second the action moves the actor one point per frame, so its x position
        // doubles as a frame counter.
        WatchedScene* scene = coretest::makeWatchedScene(name);
        actorOf(scene)->runAction(
            engine::RepeatForever::create(engine::MoveBy::create(1, Vec2(60, 0))));
        return scene;
    }
    Director& director = Director::instance();
};

TEST_F(DirectorTest, TheFirstSceneRunsAtOnceAndReplacingHappensAtTheEndOfTheFrame) {
    WatchedScene* first = makeScene("first");
    // The scene enters before its child, and both have entered before the first "entered" line is
    // written.
    runScene(first);
    EXPECT_EQ(director.getRunningScene(), first);
    EXPECT_EQ(journal(), (std::vector<std::string>{"first:enter", "first.actor:enter",
                                                   "first:entered", "first.actor:entered"}));
    step();
    EXPECT_EQ(actorOf(first)->updates, 1);

    // Asked for from inside an update: the old scene finishes its frame first.
    WatchedScene* second = makeScene("second");
    // The scene is autoreleased and reaches the director only during the next update, so this
    // reference keeps it alive until then.
    engine::RefPtr<WatchedScene> keep(second);
    actorOf(first)->onUpdate = [this, second](WatchedNode*) { director.replaceScene(second); };
    journal().clear();
    step();
    EXPECT_EQ(director.getRunningScene(), second);
    // The switch came after the updates of that frame, so the new scene gets its first one in the
    // next step.
    EXPECT_EQ(actorOf(second)->updates, 0);
    EXPECT_EQ(journal(), (std::vector<std::string>{"first:exit", "first.actor:exit", "second:enter",
                                                   "second.actor:enter", "second:entered",
                                                   "second.actor:entered"}));
    step();
    EXPECT_EQ(actorOf(second)->updates, 1);
}

TEST_F(DirectorTest, AReplacedSceneIsFreedWithEverythingInIt) {
    const int before = liveCount();
    runScene(makeScene("a"));
    step(5);
    director.replaceScene(makeScene("b"));
    step();
    // Compared with the start of the test, so anything left of scene a would raise the number
    // above 2.
    EXPECT_EQ(liveCount(), before + 2); // only b and its actor
    // A plain scene is not one of the watched classes and adds nothing to the count.
    director.replaceScene(engine::Scene::create());
    step();
    EXPECT_EQ(liveCount(), before);
}

TEST_F(DirectorTest, PicturesOfAReplacedSceneLeaveTheCachesAtTheEndOfThatFrame) {
    engine::TextureCache& textures = engine::TextureCache::instance();
    engine::SpriteFrameCache& frames = engine::SpriteFrameCache::instance();
    // No room for unused pictures, so each one goes as soon as nothing shows it.
    const std::size_t budget = textures.unusedBudget();
    textures.setUnusedBudget(0);
    // A scene showing one picture and one sprite-sheet frame.
    auto sceneShowing = [&frames](const char* picture) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Sprite::create(picture));
        // The sheet has to be loaded before a sprite can be made from one of its frame names.
        frames.addSpriteFramesWithFile("button_common.plist");
        scene->addChild(engine::Sprite::createWithSpriteFrameName("button_commonbar_game_on.png"));
        return scene;
    };
    runScene(sceneShowing("back_game.jpg"));
    step();
    director.pushScene(sceneShowing("back_harvest.jpg"));
    step(2);
    // The covered scene stays on the stack and still holds its sprite, so even a budget of 0 must
    // not drop the picture.
    EXPECT_NE(textures.textureForKey("back_game.jpg"), nullptr) << "covered, not gone";

    director.popScene();
    step();
    // Only the popped scene used this picture, while the sprite sheet was used by both and has to
    // stay.
    EXPECT_EQ(textures.textureForKey("back_harvest.jpg"), nullptr);
    EXPECT_TRUE(frames.isSpriteFramesWithFileLoaded("button_common.plist")) << "still shown";

    director.replaceScene(engine::Scene::create());
    step();
    EXPECT_EQ(textures.textureForKey("back_game.jpg"), nullptr);
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("button_common.plist"));
    // The sheet's texture must go along with its frames, or its memory would stay in use.
    EXPECT_EQ(textures.textureForKey("button_common.png"), nullptr);
    textures.setUnusedBudget(budget);
}

TEST_F(DirectorTest, WithinTheBudgetAScreenLeftKeepsItsPicturesForAQuickReturn) {
    engine::TextureCache& textures = engine::TextureCache::instance();
    // 640 x 960 pixels of four bytes, twice, is 4,915,200 bytes.
    ASSERT_GE(textures.unusedBudget(), 2u * 640u * 960u * 4u) << "two full screens by default";
    engine::Scene* first = engine::Scene::create();
    first->addChild(engine::Sprite::create("back_game.jpg"));
    runScene(first);
    step();
    engine::Texture2D* picture = textures.textureForKey("back_game.jpg");
    director.replaceScene(engine::Scene::create());
    step();
    // The same pointer means the picture was kept, not loaded again. The unused bytes below show
    // that it is counted as unused while it waits.
    EXPECT_EQ(textures.textureForKey("back_game.jpg"), picture);
    EXPECT_GT(textures.unusedBytes(), 0u);
}

TEST_F(DirectorTest, APushedSceneCoversTheOldOneWhichStandsStillUntilPopped) {
    WatchedScene* home = makeScene("home");
    runScene(home);
    step(30);
    // Thirty frames at one point each.
    const float x = actorOf(home)->getPositionX();
    EXPECT_NEAR(x, 30, 1e-3);

    // Asked for between frames, a switch happens as the next frame starts, so the new scene
    // already gets that frame.
    WatchedScene* option = makeScene("option");
    director.pushScene(option);
    step();
    EXPECT_EQ(director.getRunningScene(), option);
    EXPECT_EQ(director.getSceneCount(), 2u);
    EXPECT_FALSE(home->isRunning());
    // Read after the switch, so any later change would mean that the covered scene still runs.
    const int homeUpdates = actorOf(home)->updates;
    step(30);
    EXPECT_EQ(actorOf(home)->updates, homeUpdates);
    EXPECT_NEAR(actorOf(home)->getPositionX(), x, 1e-3);
    // One update in the frame that made the switch and thirty after it.
    EXPECT_EQ(actorOf(option)->updates, 31);

    // Taken while both scenes are alive, so popping must lower it by two, the option scene and its
    // actor.
    const int before = liveCount();
    journal().clear();
    director.popScene();
    step();
    EXPECT_EQ(director.getRunningScene(), home);
    EXPECT_EQ(journal(),
              (std::vector<std::string>{"option:exit", "option.actor:exit", "home:enter",
                                        "home.actor:enter", "home:entered", "home.actor:entered"}));
    EXPECT_EQ(liveCount(), before - 2); // the popped scene is gone
    step(30);
    // The pop also takes effect as its frame starts, so home gets that frame and thirty more. Its
    // action goes on from where it stood, giving x + 31 and not a jump over the time it was
    // covered.
    EXPECT_EQ(actorOf(home)->updates, homeUpdates + 31);
    EXPECT_NEAR(actorOf(home)->getPositionX(), x + 31, 1e-2);

    // Popping the last scene is ignored.
    engine::LogCapture capture;
    engine::setLogQuiet(true);
    // Home is the only scene left, so the request is logged and home keeps running.
    director.popScene();
    step();
    engine::setLogQuiet(false);
    EXPECT_EQ(director.getRunningScene(), home);
    EXPECT_TRUE(capture.contains("popScene"));
}

TEST_F(DirectorTest, StoppedAnimationRunsNoUpdatesAndDrawsNothing) {
    WatchedScene* scene = makeScene("s");
    runScene(scene);
    step(2);
    director.stopAnimation();
    EXPECT_FALSE(director.isAnimating());
    // Read after stopping, so the comparison shows that the twenty steps below are not counted as
    // frames.
    const auto frames = director.getTotalFrames();
    step(20);
    EXPECT_EQ(actorOf(scene)->updates, 2);
    EXPECT_EQ(director.getTotalFrames(), frames);
    director.startAnimation();
    step();
    // Exactly one more update: the time spent stopped is not made up for.
    EXPECT_EQ(actorOf(scene)->updates, 3);
    EXPECT_EQ(director.getTotalFrames(), frames + 1);
}

TEST_F(DirectorTest, SettingsOfTheFrameLoopAndTheScreen) {
    director.setAnimationInterval(1.0 / 30);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30);
    director.setDisplayStats(false);
    director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    EXPECT_EQ(director.getWinSize(), engine::Size(640, 960));
    EXPECT_EQ(director.getVisibleSize(), engine::Size(640, 960));
    // The visible area is the whole design screen, so its origin stays at zero.
    EXPECT_EQ(director.getVisibleOrigin(), Vec2(0, 0));
}

TEST_F(DirectorTest, ShowAllFitsTheDesignScreenIntoAnyWindow) {
    struct Case {
        float width, height;
        float scale;
        engine::Rect viewport; // window pixels, top left
    };
    // The scale is the smaller of width / 640 and height / 960, and the space left over is split
    // evenly. For 1080 x 1920 the ratios are 1.6875 and 2, so the picture is 1620 high with bars
    // of (1920 - 1620) / 2 = 150. For 1920 x 1080 it is 1.125, giving a width of 720 and bars of
    // 600 at the sides.
    const Case cases[] = {
        {640, 960, 1, {0, 0, 640, 960}},
        {1280, 1920, 2, {0, 0, 1280, 1920}},
        {1080, 1920, 1.6875f, {0, 150, 1080, 1620}},
        {1920, 1080, 1.125f, {600, 0, 720, 1080}},
        {800, 800, 800.0f / 960, {(800 - 640 * 800.0f / 960) / 2, 0, 640 * 800.0f / 960, 800}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.width)) + "x" +
                     std::to_string(static_cast<int>(c.height)));
        const engine::Size window(c.width, c.height);
        const engine::ShowAllMapping m = director.mappingFor(window);
        EXPECT_NEAR(m.scale, c.scale, 1e-4);
        EXPECT_NEAR(m.viewport.origin.x, c.viewport.origin.x, 1e-3);
        EXPECT_NEAR(m.viewport.origin.y, c.viewport.origin.y, 1e-3);
        EXPECT_NEAR(m.viewport.size.width, c.viewport.size.width, 1e-3);
        EXPECT_NEAR(m.viewport.size.height, c.viewport.size.height, 1e-3);

        // Window corners of the design area and its centre, to design points (y up).
        const engine::Rect& v = c.viewport;
        // Window y grows downwards and design y upwards, so the top left of the viewport is (0,
        // 960). The last point lies 100 design points right of and 50 above the bottom left
        // corner.
        const struct {
            Vec2 pixel;
            Vec2 design;
        } points[] = {
            {{v.getMinX(), v.getMinY()}, {0, 960}},
            {{v.getMaxX(), v.getMaxY()}, {640, 0}},
            {{v.getMidX(), v.getMidY()}, {320, 480}},
            {{v.getMinX() + c.scale * 100, v.getMaxY() - c.scale * 50}, {100, 50}},
        };
        for (const auto& p : points) {
            const Vec2 d = director.convertWindowToDesign(p.pixel, window);
            EXPECT_NEAR(d.x, p.design.x, 1e-2);
            EXPECT_NEAR(d.y, p.design.y, 1e-2);
            // Mapping back must give the starting pixel, which ties the two directions to each
            // other.
            const Vec2 back = m.designToWindow(d);
            EXPECT_NEAR(back.x, p.pixel.x, 1e-2);
            EXPECT_NEAR(back.y, p.pixel.y, 1e-2);
        }
    }
}

TEST_F(DirectorTest, ResetEndsEveryScene) {
    const int before = liveCount();
    runScene(makeScene("bottom"));
    director.pushScene(makeScene("top"));
    step(3);
    journal().clear();
    director.reset();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    // Only the top scene exits here. The bottom one already did when it was covered, and must not
    // do so twice.
    EXPECT_EQ(journal(), (std::vector<std::string>{"top:exit", "top.actor:exit"}));
    EXPECT_EQ(liveCount(), before);
    // The actors' scheduled updates must go with their scenes, or the scheduler would be left with
    // entries for freed nodes.
    EXPECT_EQ(director.getScheduler().entryCount(), 0u);
}

} // namespace
