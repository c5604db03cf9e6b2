// The home screen and an SSR harvest drawn with fill saving on and off, and in a window with the
// frame cache on and off: the same pixels, with the screens' base colour left out under their
// full-screen pictures and only what moved drawn again. A software window, which keeps its
// pixels through frames that change nothing, shows what the headless renderer draws.
#include "data/DataKey.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "support/GameScreenFixture.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

class FillSavingPixelsTest : public GameScreenFixture {
protected:
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        o.withRenderer = true;
        return o;
    }

    struct Drawn {
        std::vector<unsigned char> rgba;
        int skipped = 0;
    };

    // The running scene drawn once more as it stands, without running a frame.
    Drawn draw(bool fillSaving) {
        engine::Renderer& r = *renderer();
        r.setFillSaving(fillSaving);
        r.beginFrame(engine::Color4B{0, 0, 0, 255});
        engine::Director::instance().getRunningScene()->visit(r, engine::DrawState{});
        r.endFrame();
        Drawn drawn;
        drawn.skipped = r.quadsSkippedThisFrame();
        int w = 0;
        int h = 0;
        EXPECT_TRUE(r.readPixels(drawn.rgba, w, h));
        r.setFillSaving(true);
        return drawn;
    }

    // Bytes where two pictures differ; a byte one of them lacks counts as differing.
    static std::size_t bytesThatDiffer(const std::vector<unsigned char>& a,
                                       const std::vector<unsigned char>& b) {
        const std::size_t common = std::min(a.size(), b.size());
        std::size_t differ = std::max(a.size(), b.size()) - common;
        for (std::size_t i = 0; i < common; ++i) {
            differ += a[i] != b[i] ? 1 : 0;
        }
        return differ;
    }

    // A camera tap on the black hamster, whose first food at level 1 is an "SSR".
    void openSsrHarvest() {
        store().setBool(DataKey::DATAKEY_BOOL_LIVECAMERA_POP, true);
        store().setInt(DataKey::DATAKEY_INT_LIVECAMERA_KIND, 4);
        push(SceneId::SCENE_HARVEST);
        ASSERT_TRUE(stepUntilState(State::FLOW_HARVEST_START));
    }

    void expectSamePixels(const char* screen) {
        const Drawn saved = draw(true);
        const Drawn plain = draw(false);
        ASSERT_FALSE(saved.rgba.empty()) << screen;
        EXPECT_GT(saved.skipped, 0) << screen << ": nothing was left out";
        EXPECT_EQ(plain.skipped, 0) << screen;
        EXPECT_EQ(bytesThatDiffer(saved.rgba, plain.rgba), 0u) << screen << ": bytes that differ";
    }
};

TEST_F(FillSavingPixelsTest, HomeScreenAndSSRHarvestLookTheSameWithAndWithoutIt) {
    ASSERT_NE(renderer(), nullptr);
    enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
    stepSeconds(1);
    expectSamePixels("home");

    ASSERT_NO_FATAL_FAILURE(openSsrHarvest());
    stepSeconds(1.15);
    expectSamePixels("SSR harvest");
}

// The director draws on a window of the virtual display while it lives.
class WindowScope {
public:
    explicit WindowScope(engine::Renderer* window)
        : previous_(engine::Director::instance().renderer()) {
        engine::Director::instance().setRenderer(window);
    }
    ~WindowScope() { engine::Director::instance().setRenderer(previous_); }
    WindowScope(const WindowScope&) = delete;
    WindowScope& operator=(const WindowScope&) = delete;

private:
    engine::Renderer* previous_;
};

TEST_F(FillSavingPixelsTest, TheFrameCacheKeepsThePixelsOfHomeAndAHarvestAtEveryMoment) {
    std::string why;
    std::unique_ptr<engine::Renderer> window = openVirtualWindow(engine::Size(640, 960), why);
    if (window == nullptr) {
        GTEST_SKIP() << why;
    }
    window->setDesignSize(engine::Size(640, 960));
    WindowScope scope(window.get());
    const long long whole = static_cast<long long>(window->outputSize().width) *
                            static_cast<long long>(window->outputSize().height);
    int partly = 0;
    // The frames in between go through the cache too, but for the last half second (when there
    // is one), which goes to the screen directly: the moment then draws again what changed over
    // that half second. It is drawn through the cache and then without it.
    const auto check = [&](const char* moment, double seconds) {
        const double direct = seconds >= 1 ? 0.5 : 0;
        window->setFrameCache(true);
        stepSeconds(seconds - direct);
        window->setFrameCache(false);
        stepSeconds(direct);
        std::vector<unsigned char> shown[2];
        long long redrawn = 0;
        for (int cached = 1; cached >= 0; --cached) {
            window->setFrameCache(cached == 1);
            window->beginFrame(engine::Color4B{0, 0, 0, 255});
            engine::Director::instance().getRunningScene()->visit(*window, engine::DrawState{});
            int w = 0;
            int h = 0;
            EXPECT_TRUE(window->readPixels(shown[cached], w, h)) << moment;
            if (cached == 1) {
                redrawn = window->pixelsRedrawnThisFrame();
            }
            window->endFrame();
        }
        window->setFrameCache(true);
        EXPECT_EQ(bytesThatDiffer(shown[0], shown[1]), 0u) << moment << ": bytes that differ";
        partly += redrawn > 0 && redrawn < whole / 2 ? 1 : 0;
    };
    enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
    check("home, first frame", 0);
    check("home after a second", 1);
    check("home a frame later", 1.0 / 60);
    check("home half a second later", 0.5);
    check("home two seconds later", 2);
    check("home ten seconds later", 10);
    check("home twenty seconds later", 10);

    ASSERT_NO_FATAL_FAILURE(openSsrHarvest());
    check("harvest starting", 0);
    check("SSR harvest at its catch", 1.15);
    check("harvest a frame later", 1.0 / 60);
    check("harvest a second later", 1);
    EXPECT_GT(partly, 0) << "no moment drew only part of the screen again";
}

TEST_F(FillSavingPixelsTest, ASoftwareWindowShowsTheHeadlessPixelsOfHomeAndAHarvest) {
    std::string why;
    std::unique_ptr<engine::Renderer> window =
        openVirtualWindow(engine::Size(640, 960), why, engine::WindowDrawing::Software);
    if (window == nullptr) {
        GTEST_SKIP() << why;
    }
    ASSERT_NE(renderer(), nullptr);
    window->setDesignSize(engine::Size(640, 960));
    engine::Renderer& headless = *renderer();
    WindowScope scope(window.get());
    int kept = 0;
    // Frames one by one on the window, then the window's last frame as it shows it against the
    // same scene drawn headless (colours only: the window has no alpha channel).
    const auto check = [&](const char* moment, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            stepSeconds(1.0 / 60);
            kept += window->windowKeptThisFrame() ? 1 : 0;
        }
        std::vector<unsigned char> shown[2];
        for (int i = 0; i < 2; ++i) {
            engine::Renderer& r = i == 0 ? *window : headless;
            int w = 0;
            int h = 0;
            if (i == 1) {
                r.beginFrame(engine::Color4B{0, 0, 0, 255});
                engine::Director::instance().getRunningScene()->visit(r, engine::DrawState{});
            }
            EXPECT_TRUE(r.readPixels(shown[i], w, h)) << moment;
            if (i == 1) {
                r.endFrame();
            }
            for (std::size_t k = 3; k < shown[i].size(); k += 4) {
                shown[i][k] = 255;
            }
        }
        ASSERT_EQ(shown[0].size(), shown[1].size()) << moment;
        EXPECT_EQ(bytesThatDiffer(shown[0], shown[1]), 0u) << moment << ": bytes that differ";
    };
    enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
    check("home, first frame", 1.0 / 60);
    check("home after a second", 1);
    check("home three seconds later", 3);

    ASSERT_NO_FATAL_FAILURE(openSsrHarvest());
    check("SSR harvest at its catch", 1.15);
    check("harvest a second later", 1);
    EXPECT_GT(kept, 0) << "no frame was kept as the window showed it";
}

} // namespace
} // namespace hamcam::test
