// The cards the desktop activity has the runner draw above the game, driven through the game's
// own bridge calls into the real activity in the embedded VM, on a headless host with a fake
// clock, over a scene that records every touch that reaches it.
#include "Overlay.h"
#include "EmptySceneApplication.h"
#include "JavaBridgeHost.h"
#include "Options.h"

#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeLauncherJNI.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Card = desktop::Overlay::Card;
using Phase = engine::Host::Phase;

class TouchLayer : public engine::Layer {
public:
    static TouchLayer* create(std::vector<std::string>* seen) {
        return engine::createAutoreleased<TouchLayer>(seen);
    }
    bool init(std::vector<std::string>* seen) {
        if (!Layer::init()) {
            return false;
        }
        seen_ = seen;
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>&) override { seen_->push_back("began"); }
    void onTouchesMoved(const std::vector<engine::Touch*>&) override { seen_->push_back("moved"); }
    void onTouchesEnded(const std::vector<engine::Touch*>&) override { seen_->push_back("ended"); }
    void onTouchesCancelled(const std::vector<engine::Touch*>&) override {
        seen_->push_back("cancelled");
    }

private:
    std::vector<std::string>* seen_ = nullptr;
};

// The game under the cards: the empty scene with a recorder of touches.
class TouchApplication : public desktop::EmptySceneApplication {
public:
    explicit TouchApplication(std::vector<std::string>& seen) : seen_(seen) {}
    bool applicationDidFinishLaunching() override {
        if (!EmptySceneApplication::applicationDidFinishLaunching()) {
            return false;
        }
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(kBackground));
        scene->addChild(TouchLayer::create(&seen_));
        engine::Director::instance().replaceScene(scene);
        return true;
    }

private:
    std::vector<std::string>& seen_;
};

class OverlayRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!desktop::JavaVm::available()) {
            GTEST_SKIP() << "no Java VM in a build with AddressSanitizer";
        }
        engine::setLogQuiet(true);
        engine::clock::setFakeNow(1767225600);
        bridge::setActivityClassPath("");
        bridgeLog_ =
            fs::temp_directory_path() / ("hamcam-overlay-" + std::to_string(::getpid()) + ".log");
        desktop::Options options;
        options.headless = true;
        options.bridgeLogFile = bridgeLog_.string();
        std::string error;
        ASSERT_TRUE(java_.start(options, error)) << error;
        host_ = engine::Host::create(engine::Host::Mode::Headless);
        ASSERT_TRUE(host_);
        java_.attach(*host_);
        ASSERT_TRUE(host_->launch(app_));
        host_->runFrames(2);
        seen_.clear();
    }
    void TearDown() override {
        if (host_) {
            host_->shutdown();
        }
        java_.stop();
        engine::clock::useSystemClock();
        engine::setLogQuiet(false);
        fs::remove(bridgeLog_);
    }

    void tap(engine::Vec2 at) {
        host_->injectTouch(Phase::Began, 0, at);
        host_->runFrame();
        host_->injectTouch(Phase::Ended, 0, at);
        host_->runFrame();
    }
    // The colour drawn last at a design point.
    engine::Color4B pixelAt(engine::Vec2 design) {
        std::vector<unsigned char> rgba;
        int w = 0;
        int h = 0;
        EXPECT_TRUE(host_->renderer().readPixels(rgba, w, h));
        const int x = static_cast<int>(design.x);
        const int y = h - 1 - static_cast<int>(design.y);
        const std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
        return engine::Color4B{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
    // A movie ready to play, as two seconds after launch.
    void loadMovie() {
        NativeCodeLauncher::createMovieReward();
        host_->runFrames(130);
        ASSERT_TRUE(NativeCodeLauncher::isOkMovieReward());
    }

    fs::path bridgeLog_;
    desktop::JavaBridgeHost java_;
    std::vector<std::string> seen_;
    TouchApplication app_{seen_};
    std::unique_ptr<engine::Host> host_;
};

TEST_F(OverlayRun, TheMovieCardStandsFromPlayUntilTheMovieHasEnded) {
    loadMovie();
    EXPECT_EQ(java_.overlay().card(), Card::None);
    NativeCodeLauncher::playMovieReward();
    int framesShown = 0;
    std::vector<int> countdown;
    for (int frame = 0; frame < 240; ++frame) {
        host_->runFrame();
        // The game polls the end each frame: the card is up exactly while that answers false.
        const bool ended = NativeCodeLauncher::isEndMovieReward();
        ASSERT_EQ(java_.overlay().card() == Card::Movie, !ended) << "frame " << frame;
        if (!ended) {
            ++framesShown;
            const int left = java_.overlay().movieSecondsLeft();
            if (countdown.empty() || countdown.back() != left) {
                countdown.push_back(left);
            }
            // Drawn over the whole screen: the game's straw yellow is hidden even in a corner.
            ASSERT_NE(pixelAt({20, 20}), desktop::EmptySceneApplication::kBackground);
        }
    }
    EXPECT_NEAR(framesShown, 180, 1);
    EXPECT_EQ(countdown, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(pixelAt({20, 20}), desktop::EmptySceneApplication::kBackground);
}

TEST_F(OverlayRun, NoMovieLoadedShowsNoCard) {
    // Asked for before any movie has loaded: the activity ends it at once, and nothing shows.
    NativeCodeLauncher::playMovieReward();
    host_->runFrame();
    EXPECT_TRUE(NativeCodeLauncher::isEndMovieReward());
    EXPECT_EQ(java_.overlay().card(), Card::None);
}

TEST_F(OverlayRun, TheMovieTakesEveryTouchFromTheGame) {
    loadMovie();
    NativeCodeLauncher::playMovieReward();
    host_->runFrame();
    tap({320, 480});
    tap({20, 940});
    EXPECT_TRUE(seen_.empty());
    host_->runFrames(190);
    ASSERT_EQ(java_.overlay().card(), Card::None);
    tap({320, 480});
    EXPECT_EQ(seen_, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(OverlayRun, ATapClosesTheAdvertAndNeverReachesTheGame) {
    NativeCodeLauncher::viewInterstitialAd();
    host_->runFrame();
    ASSERT_EQ(java_.overlay().card(), Card::Advert);
    EXPECT_NE(pixelAt({20, 20}), desktop::EmptySceneApplication::kBackground);

    // A press is not yet a tap: the card stays, and neither half reaches the game.
    host_->injectTouch(Phase::Began, 0, {320, 480});
    host_->runFrame();
    EXPECT_EQ(java_.overlay().card(), Card::Advert);
    host_->injectTouch(Phase::Moved, 0, {330, 470});
    host_->injectTouch(Phase::Ended, 0, {330, 470});
    host_->runFrame();
    EXPECT_EQ(java_.overlay().card(), Card::None);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(pixelAt({20, 20}), desktop::EmptySceneApplication::kBackground);

    tap({320, 480});
    EXPECT_EQ(seen_, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(OverlayRun, TheAdvertClosesByItselfAfterItsTime) {
    NativeCodeLauncher::viewInterstitialAd();
    host_->runFrames(static_cast<long>(desktop::Overlay::kAdvertSeconds * 60) - 5);
    EXPECT_EQ(java_.overlay().card(), Card::Advert);
    host_->runFrames(10);
    EXPECT_EQ(java_.overlay().card(), Card::None);
}

TEST_F(OverlayRun, AFingerTheGameHoldsIsCancelledWhenTheAdvertComesUp) {
    host_->injectTouch(Phase::Began, 0, {320, 480});
    host_->runFrame();
    NativeCodeLauncher::viewInterstitialAd();
    host_->runFrame();
    host_->injectTouch(Phase::Moved, 0, {320, 470});
    host_->injectTouch(Phase::Ended, 0, {320, 470});
    host_->runFrame();
    // The game lets go instead of seeing a release it would take for a tap.
    EXPECT_EQ(seen_, (std::vector<std::string>{"began", "cancelled"}));
    EXPECT_FALSE(host_->isTouchDown(0));
    // That finger was the game's, so lifting it did not close the advert.
    EXPECT_EQ(java_.overlay().card(), Card::Advert);
}

TEST_F(OverlayRun, TheAppsListTakesTouchesBelowTheFrameAndLeavesItsTitleBarToTheGame) {
    NativeCodeLauncher::viewNORAPIApps();
    host_->runFrame();
    ASSERT_EQ(java_.overlay().card(), Card::Apps);
    ASSERT_FALSE(java_.overlay().pages().empty());
    const struct {
        engine::Vec2 at;
        bool reachesGame;
    } cases[] = {
        {{600, 920}, true},  // the native frame's close button
        {{100, 950}, true},  // the frame's title
        {{320, 820}, false}, // the first row
        {{320, 40}, false},  // below the rows, still the list's
        {{5, 600}, false},   // beside the rows
    };
    for (const auto& c : cases) {
        seen_.clear();
        tap(c.at);
        EXPECT_EQ(!seen_.empty(), c.reachesGame) << c.at.x << "," << c.at.y;
        EXPECT_EQ(java_.overlay().card(), Card::Apps);
    }
    NativeCodeLauncher::closeNORAPIApps();
    host_->runFrame();
    EXPECT_EQ(java_.overlay().card(), Card::None);
    seen_.clear();
    tap({320, 820});
    EXPECT_EQ(seen_, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(OverlayRun, ClosingTheAppsListLeavesAnAdvertStanding) {
    NativeCodeLauncher::viewInterstitialAd();
    NativeCodeLauncher::closeNORAPIApps();
    host_->runFrame();
    EXPECT_EQ(java_.overlay().card(), Card::Advert);
}

TEST_F(OverlayRun, AnotherRunStartsWithNoCard) {
    NativeCodeLauncher::viewInterstitialAd();
    host_->runFrame();
    host_->shutdown();
    java_.stop();
    EXPECT_EQ(engine::Director::instance().getOverlay(), nullptr);

    desktop::Options options;
    options.headless = true;
    std::string error;
    ASSERT_TRUE(java_.start(options, error)) << error;
    host_ = engine::Host::create(engine::Host::Mode::Headless);
    java_.attach(*host_);
    ASSERT_TRUE(host_->launch(app_));
    host_->runFrames(2);
    EXPECT_EQ(java_.overlay().card(), Card::None);
    seen_.clear();
    tap({320, 480});
    EXPECT_EQ(seen_, (std::vector<std::string>{"began", "ended"}));
}

} // namespace

namespace {

// The cards alone, without the VM (so also in a build with AddressSanitizer): each is drawn
// above the game, and the director lets it go when the run ends.
TEST(OverlayCards, EachCardIsDrawnAboveTheGameAndLetGoAtTheEnd) {
    engine::setLogQuiet(true);
    engine::clock::setFakeNow(1767225600);
    const struct {
        Card card;
        engine::Vec2 covered;   // a point the card hides
        engine::Vec2 uncovered; // a point left to the game (none: the card covers everything)
    } cases[] = {
        {Card::Movie, {20, 20}, {-1, -1}},
        {Card::Advert, {20, 940}, {-1, -1}},
        {Card::Apps, {20, 20}, {20, 940}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.card));
        desktop::Overlay overlay(
            desktop::JavaBridgeHost::appsListPages(HAMCAM_BINARY_DIR "/pages"));
        std::vector<std::string> seen;
        TouchApplication app(seen);
        std::unique_ptr<engine::Host> host = engine::Host::create(engine::Host::Mode::Headless);
        ASSERT_TRUE(host);
        ASSERT_TRUE(host->launch(app));
        host->runFrames(2);
        switch (c.card) {
        case Card::Movie:
            overlay.showMovie(engine::clock::nowPrecise() + 3);
            break;
        case Card::Advert:
            overlay.showAdvert();
            break;
        default:
            overlay.showApps();
        }
        host->runFrame();
        std::vector<unsigned char> rgba;
        int w = 0;
        int h = 0;
        ASSERT_TRUE(host->renderer().readPixels(rgba, w, h));
        const auto colourAt = [&](engine::Vec2 p) {
            const std::size_t at = (static_cast<std::size_t>(h - 1 - static_cast<int>(p.y)) * w +
                                    static_cast<std::size_t>(p.x)) *
                                   4;
            return engine::Color4B{rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
        };
        EXPECT_NE(colourAt(c.covered), desktop::EmptySceneApplication::kBackground);
        if (c.uncovered.x >= 0) {
            EXPECT_EQ(colourAt(c.uncovered), desktop::EmptySceneApplication::kBackground);
        }
        ASSERT_NE(engine::Director::instance().getOverlay(), nullptr);
        host->shutdown();
        EXPECT_EQ(engine::Director::instance().getOverlay(), nullptr);
    }
    engine::clock::useSystemClock();
    engine::setLogQuiet(false);
}

} // namespace
