/*
 * Drives a headless Host through frames, lifecycle changes, injected touches, a screenshot and
 * shutdown, and checks the outcome on the host and on the shared Director, SettingsStore and
 * TextureCache. Each test launches its own ColourApp, which shows a scene of one colour and counts
 * the lifecycle calls it gets. The engine's singletons and clock outlive a test, so TearDown shuts
 * the host down and puts the system clock back.
 */
#include "engine/Host.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

using engine::Host;

// The three channels differ, so a read-back with red and blue swapped would not pass.
constexpr engine::Color4B kRed{200, 30, 40, 255};

// The smallest app that has something to show and something to save: the scene gives the frame
// test a known colour, and the setting written on leaving gives the host something to commit.
class ColourApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::instance().setDesignResolutionSize(640, 960,
                                                             engine::ResolutionPolicy::ShowAll);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(kRed));
        engine::Director::instance().runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        ++backgrounds;
        // What a game saves as it leaves: the process may be killed before another frame.
        static int leavesThisProcess = 0;
        // The counter is static, so it goes on rising from one test's app to the next and every
        // call stores a value different from the one before. The member counter starts at 0 with
        // each app.
        engine::SettingsStore::instance().setInt("HostTestBackgrounds", ++leavesThisProcess);
    }
    void applicationWillEnterForeground() override { ++foregrounds; }

    int backgrounds = 0;
    int foregrounds = 0;
};

class HostTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so the tests use host_ without
    // checking it.
    void SetUp() override {
        host_ = Host::create(Host::Mode::Headless);
        ASSERT_TRUE(host_);
        ASSERT_TRUE(host_->launch(app_));
    }
    void TearDown() override {
        // TearDown also runs when SetUp failed, and then there may be no host. After the shutdown
        // test this is one more call on a host already shut down.
        if (host_) {
            host_->shutdown();
        }
        engine::clock::useSystemClock();
    }

    // Members are destroyed in reverse order, app_ before host_; the shutdown in TearDown comes
    // while both still exist.
    std::unique_ptr<Host> host_;
    ColourApp app_;
};

TEST_F(HostTest, HeadlessFrameDrawsTheRunningSceneAtDesignSize) {
    ASSERT_TRUE(host_->runFrame());
    std::vector<unsigned char> rgba;
    int w = 0;
    int h = 0;
    ASSERT_TRUE(host_->renderer().readPixels(rgba, w, h));
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 960);
    // Row 480, column 320, four bytes a pixel: (480 * 640 + 320) * 4 = 1,230,080 is the offset of
    // the red byte.
    const std::size_t centre = (static_cast<std::size_t>(480) * 640 + 320) * 4;
    EXPECT_EQ(rgba[centre], kRed.r);
    EXPECT_EQ(rgba[centre + 1], kRed.g);
    EXPECT_EQ(rgba[centre + 2], kRed.b);
}

TEST_F(HostTest, FakeWallClockMovesOneSecondPerSixtyFrames) {
    const std::time_t start = engine::clock::parseLocalDateTime("2024-06-01T11:59:00");
    engine::clock::setFakeNow(start);
    // 180 frames at a sixtieth of a second each must move the fake clock by exactly 3 seconds,
    // with no rounding lost on the way.
    ASSERT_TRUE(host_->runFrames(3 * 60));
    EXPECT_EQ(engine::clock::now(), start + 3);
    EXPECT_EQ(host_->framesRun(), 180u);
}

TEST_F(HostTest, LifecycleReachesTheAppOncePerChangeAndCancelsTouches) {
    host_->runFrame();
    host_->enterForeground(); // already in the foreground: nothing to tell
    EXPECT_EQ(app_.foregrounds, 0);

    host_->injectTouch(Host::Phase::Began, 3, {10, 10});
    EXPECT_TRUE(host_->isTouchDown(3));
    EXPECT_EQ(engine::Director::instance().getTouchDispatcher().activeTouchCount(), 1u);
    // The store is shared by the process and may have synced before, so the count is compared with
    // this baseline and not with a fixed number.
    const std::uint64_t syncs = engine::SettingsStore::instance().syncCount();
    host_->enterBackground();
    // The second call changes nothing: the app is told once and the settings are synced once,
    // hence the count of 1 and syncs + 1 below.
    host_->enterBackground();
    EXPECT_EQ(app_.backgrounds, 1);
    EXPECT_FALSE(engine::SettingsStore::instance().hasUncommitted());
    EXPECT_EQ(engine::SettingsStore::instance().syncCount(), syncs + 1);
    EXPECT_TRUE(host_->inBackground());
    EXPECT_FALSE(host_->isTouchDown(3));
    EXPECT_EQ(engine::Director::instance().getTouchDispatcher().activeTouchCount(), 0u);

    host_->enterForeground();
    host_->enterForeground();
    EXPECT_EQ(app_.foregrounds, 1);
    EXPECT_FALSE(host_->inBackground());
}

TEST_F(HostTest, TouchPhasesOutOfOrderAreIgnored) {
    host_->runFrame();
    engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
    // No touch 0 has begun, so neither its end nor its move may create one.
    host_->injectTouch(Host::Phase::Ended, 0, {1, 1});
    host_->injectTouch(Host::Phase::Moved, 0, {1, 1});
    EXPECT_EQ(touches.activeTouchCount(), 0u);
    host_->injectTouch(Host::Phase::Began, 0, {1, 1});
    // A second Began for an id already down must not add another touch; the single Ended below
    // then has to clear it completely.
    host_->injectTouch(Host::Phase::Began, 0, {2, 2});
    EXPECT_EQ(touches.activeTouchCount(), 1u);
    host_->injectTouch(Host::Phase::Ended, 0, {2, 2});
    EXPECT_FALSE(host_->isTouchDown(0));
    EXPECT_EQ(touches.activeTouchCount(), 0u);
}

TEST_F(HostTest, ScreenshotBeforeAnyFrameDrawsOneFirst) {
    // The process id in the name keeps test processes running side by side from writing to the
    // same file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("hamcam-host-shot-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(host_->screenshot(file.string()));
    // The one frame counted is the one screenshot() ran for itself, as the test ran none.
    EXPECT_EQ(host_->framesRun(), 1u);
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
}

TEST_F(HostTest, ShutdownEndsTheScenesAndFurtherFrames) {
    host_->runFrame();
    // Makes sure a scene was running, so that the null checked after shutdown is the work of
    // shutdown.
    ASSERT_NE(engine::Director::instance().getRunningScene(), nullptr);
    host_->shutdown();
    EXPECT_EQ(engine::Director::instance().getRunningScene(), nullptr);
    EXPECT_FALSE(host_->runFrame());
    host_->shutdown(); // twice is harmless
}

// A screen waiting for a picture still coming is not shown, so touches do not reach it: one held
// down is cancelled, a new one is dropped, and touches come through again once it is there.
TEST_F(HostTest, TouchesWhileTheScreenWaitsForAPictureAreDropped) {
    host_->runFrame();
    engine::TouchDispatcher& touches = engine::Director::instance().getTouchDispatcher();
    host_->injectTouch(Host::Phase::Began, 3, {10, 10});
    ASSERT_EQ(touches.activeTouchCount(), 1u);
    const std::string coming = "/nonexistent-hamcam-coming/picture.png";
    // Announces the picture with its size before it is asked for; addImage on that same path then
    // leaves the cache waiting for it.
    engine::TextureCache::instance().expectPictures({{coming, engine::Size(8, 8)}});
    engine::TextureCache::instance().addImage(coming);
    ASSERT_TRUE(engine::TextureCache::instance().waitingForPictures());
    // The move is what brings the wait to the host's notice here: it is not passed on, and the
    // touch held since before the wait is cancelled.
    host_->injectTouch(Host::Phase::Moved, 3, {12, 10});
    EXPECT_FALSE(host_->isTouchDown(3));
    EXPECT_EQ(touches.activeTouchCount(), 0u);
    host_->injectTouch(Host::Phase::Began, 4, {10, 10});
    EXPECT_FALSE(host_->isTouchDown(4));
    EXPECT_EQ(touches.activeTouchCount(), 0u);
    // Arrived (unreadable here: it stays blank, and the screen goes on).
    engine::TextureCache::instance().picturesArrived();
    // The same id is used again on purpose: the dropped Began must not have left it marked as
    // down, or this one would be ignored as a repeat.
    host_->injectTouch(Host::Phase::Began, 4, {10, 10});
    EXPECT_TRUE(host_->isTouchDown(4));
    EXPECT_EQ(touches.activeTouchCount(), 1u);
}

} // namespace
