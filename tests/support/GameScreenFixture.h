#pragma once

#include "app/AppDelegate.h"
#include "base/ChildByTag.h"
#include "data/ChangeSceneData.h"
#include "data/CommonConstData.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "engine/Transition.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"
#include "lib/tool/PauseTimer.h"
#include "support/BridgeLogRecorder.h"
#include "support/HeadlessFixture.h"
#include "support/ScreenProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace hamcam::test {

// A game screen as a player meets it: the headless engine (fake clock moving with fixed 1/60 s
// frames, a fresh store in a temporary folder) with the store brought through the launch set-up,
// a fixed random seed and the real scene switcher. The singletons outlive tests, so a pending
// push, the flow state and whether time away is owed are reset first. The tutorial counts as seen
// unless a test clears it, so that it does not open over the home screen by itself. Every log line
// is captured, and the texture cache counts the placeholders drawn for missing pictures from 0.
//
// Screen fixtures derive from this one and add only what their screen needs; a test of the
// launch itself turns startsFromLaunch() off, a screenshot test turns the renderer on with
// `options() { return drawn(); }`.
class GameScreenFixture : public HeadlessFixture {
protected:
    using State = data::State;
    using DataKey = data::DataKey;
    using SceneId = data::ChangeSceneData;

    static constexpr long kSeed = 20240401;
    static constexpr float kFrame = HeadlessEngine::kFrame;

    // Logic-only by default; a screenshot test overrides this with the renderer on.
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        o.withRenderer = false;
        return o;
    }
    // The options of a test that looks at the drawn screen: the renderer on, 640 x 960 pixels.
    static HeadlessEngine::Options drawn() { return HeadlessEngine::Options{}; }

    // Whether the store is brought through the launch set-up before the test; false leaves it as
    // a new install finds it (only the tutorial marked as seen), for tests of the launch itself.
    virtual bool startsFromLaunch() const { return true; }

    void SetUp() override {
        engine::setLogQuiet(true);
        HeadlessFixture::SetUp();
        log_ = std::make_unique<engine::LogCapture>();
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer()->popScene();
        }
        setState(0);
        lib::tool::PauseTimer::resetAwayUnpaid();
        if (startsFromLaunch()) {
            launchSetUp();
        }
        store().setBool(DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
        srand48(kSeed);
    }

    void TearDown() override {
        // The VM goes before the engine, as it would with a recorder local to the test.
        bridgeLog_.reset();
        HeadlessFixture::TearDown();
        log_.reset();
        engine::setLogQuiet(false);
    }

    // What the boot scene does to the store on every launch (first-start values when new).
    static void launchSetUp() {
        engine::RefPtr<lib::InitBaseSaveData> init = lib::InitBaseSaveData::create();
        init->updateData(store().getInt(data::CommonDataKey::DATAKEY_INT_VERSION));
        init->initData();
    }

    static engine::SettingsStore& store() { return engine::SettingsStore::instance(); }
    static lib::SingletonChangeScene* changer() { return lib::SingletonChangeScene::getInstance(); }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    static void setState(int s) { lib::SingletonGameState::getInstance()->changeState(s); }
    static engine::Director& director() { return engine::Director::instance(); }
    static long long now() { return static_cast<long long>(engine::clock::now()); }
    const engine::LogCapture& log() const { return *log_; }
    static engine::Audio& audio() { return engine::Audio::instance(); }

    // Starts the desktop activity in the embedded VM with a fresh bridge log, read through
    // bridgeLog(); false (the test should skip) in a build without a VM.
    bool startBridgeLog() {
        bridgeLog_ = std::make_unique<BridgeLogRecorder>();
        if (!bridgeLog_->start()) {
            bridgeLog_.reset();
            return false;
        }
        return true;
    }
    const BridgeLogRecorder& bridgeLog() const { return *bridgeLog_; }

    // The application as the platform drives it (launch, background, foreground), made on first
    // use and kept for the whole test.
    AppDelegate& app() {
        if (!app_) {
            app_ = std::make_unique<AppDelegate>();
        }
        return *app_;
    }
    // Launches the application as the platform does at start: the boot scene runs in the next
    // frame and hands over to the logo, then the home screen.
    bool launchApp() { return app().applicationDidFinishLaunching(); }

    // Steps frames until `done` holds, at most `maxFrames`; whether it came to hold.
    bool stepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            step();
        }
        return done();
    }
    // Steps until the flow state is `flow`, at most `maxFrames`.
    bool stepUntilState(int flow, int maxFrames = 600) {
        return stepUntil([flow] { return state() == flow; }, maxFrames);
    }

    // Switches to scene `id` (no transition) and runs it until its flow state is `readyState`.
    void enter(data::ChangeSceneData::SCENE_KIND id, int readyState, int maxFrames = 120) {
        changer()->changeScene(id, 0);
        ASSERT_TRUE(stepUntilState(readyState, maxFrames))
            << "scene " << id << " did not reach state " << readyState << "; state " << state();
    }
    // Pushes scene `id` over the running one, as a button does (returning to the current state).
    void push(data::ChangeSceneData::SCENE_KIND id, float seconds = 0) {
        changer()->pushScene(id, seconds, state());
    }
    void pop() { changer()->popScene(); }

    // The layer of the scene on top; during a transition, of the scene coming in.
    static engine::Node* runningLayer() {
        engine::Scene* scene = director().getRunningScene();
        if (scene == nullptr) {
            return nullptr;
        }
        if (engine::TransitionScene* fade = scene->asTransition()) {
            scene = fade->getInScene();
        }
        return scene->getChildrenCount() > 0 ? scene->getChildren().front() : nullptr;
    }
    template <class T> static T* runningLayerAs() { return dynamic_cast<T*>(runningLayer()); }
    // The running screen's actor under `tag` as T (a wrong type is logged).
    template <class T> static T* actor(int tag) { return childByTag<T>(runningLayer(), tag); }

    // A drag in design points over `seconds`, one move a frame, frames running in between.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds, int id = 0) {
        const int frames = std::max(1, static_cast<int>(seconds * 60.0 + 0.5));
        press(from, id);
        for (int i = 1; i <= frames; ++i) {
            step();
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            move(engine::Vec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t), id);
        }
        release(to, id);
    }

    // --- the drawn screen (renderer on, see drawn()) ---

    // Success when no picture, sheet or frame was missing since the test began (each would have
    // been drawn as the placeholder); otherwise the count and the first names.
    static ::testing::AssertionResult noPlaceholders() {
        const engine::TextureCache& cache = engine::TextureCache::instance();
        if (cache.placeholderCount() == 0) {
            return ::testing::AssertionSuccess();
        }
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << cache.placeholderCount() << " placeholder(s) stood in for:";
        for (const std::string& name : cache.placeholderNames()) {
            failure << " " << name;
        }
        return failure;
    }
    // The frame drawn last, and the running scene drawn again without a frame of logic.
    Frame frame() const { return readFrame(renderer()); }
    Frame redraw() { return hamcam::test::redraw(renderer()); }
    // What `node` adds to the screen as it stands (see ScreenProbe.h).
    Footprint footprint(engine::Node* node) { return hamcam::test::footprint(renderer(), node); }
    // A part of a screen that must show: the child of a screen layer under `tag`, drawing at
    // least `minPixels` pixels (see footprint), all inside `within` (design points).
    struct DrawnPart {
        const char* what;
        int tag;
        int minPixels;
        engine::Rect within;
    };
    // Checks each part of `parent` in turn; a missing part fails its check only.
    void expectDrawn(engine::Node* parent, std::initializer_list<DrawnPart> parts) {
        for (const DrawnPart& part : parts) {
            SCOPED_TRACE(part.what);
            engine::Node* node = childByTag<engine::Node>(parent, part.tag);
            EXPECT_NE(node, nullptr) << "tag " << part.tag;
            if (node == nullptr) {
                continue;
            }
            const Footprint shown = footprint(node);
            EXPECT_GE(shown.pixels, part.minPixels) << describe(shown);
            EXPECT_TRUE(part.within.containsPoint(shown.bounds.origin) &&
                        part.within.containsPoint({shown.bounds.getMaxX(), shown.bounds.getMaxY()}))
                << describe(shown);
        }
    }

    // Saves the frame drawn last as `name` where HAMCAM_SCREENSHOT_DIR says, otherwise in the
    // build's "screenshots" folder, to be looked at; whether it was written.
    bool saveScreenshot(const std::string& name) {
        const char* dir = std::getenv("HAMCAM_SCREENSHOT_DIR");
        const std::filesystem::path folder =
            dir != nullptr && *dir != '\0'
                ? std::filesystem::path(dir)
                : std::filesystem::path(HAMCAM_BINARY_DIR) / "screenshots";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        return renderer() != nullptr && renderer()->savePng((folder / name).string());
    }

    // Whether `area` (design points) of the screen as it stands, drawn again, looks like the
    // expected image tests/<screen>/expected/<name>.png: at most `maxShare` of its pixels may
    // differ by more than a small tolerance. The images keep the pictures of a screen where they
    // belong, so a picture that comes to cover another fails here. HAMCAM_UPDATE_EXPECTED=1
    // writes the images instead (look at them before committing). On a failure the screen's
    // part as drawn is kept beside the screenshots as <screen>-<name>-actual.png.
    ::testing::AssertionResult matchesExpected(const std::string& screen, const std::string& name,
                                               engine::Rect area, double maxShare = 0.01) {
        const Frame part = crop(redraw(), area);
        if (part.empty()) {
            return ::testing::AssertionFailure() << "nothing drawn in the area";
        }
        const std::filesystem::path folder =
            std::filesystem::path(HAMCAM_SOURCE_DIR) / "tests" / screen / "expected";
        const std::string file = (folder / (name + ".png")).string();
        const char* update = std::getenv("HAMCAM_UPDATE_EXPECTED");
        if (update != nullptr && *update != '\0' && std::string(update) != "0") {
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            return savePng(part, file) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << "cannot write " << file;
        }
        const Frame expected = loadPng(file);
        if (expected.empty()) {
            return ::testing::AssertionFailure()
                   << "no expected image " << file << " (HAMCAM_UPDATE_EXPECTED=1 writes it)";
        }
        const double share = expected.width == part.width && expected.height == part.height
                                 ? matchShare(part, expected)
                                 : 1.0;
        if (share <= maxShare) {
            return ::testing::AssertionSuccess();
        }
        const std::filesystem::path shots =
            std::filesystem::path(HAMCAM_BINARY_DIR) / "screenshots";
        std::error_code ec;
        std::filesystem::create_directories(shots, ec);
        const std::string actual = (shots / (screen + "-" + name + "-actual.png")).string();
        savePng(part, actual);
        return ::testing::AssertionFailure()
               << share * 100 << " % of the pixels differ from " << file << " (at most "
               << maxShare * 100 << " % may; " << part.width << " x " << part.height << " drawn, "
               << expected.width << " x " << expected.height << " expected); the drawn part is "
               << actual;
    }

private:
    // Share of the pixels of two equal-sized images whose colours differ clearly.
    static double matchShare(const Frame& a, const Frame& b) {
        int differ = 0;
        const std::size_t count = a.rgba.size() / 4;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char* p = &a.rgba[i * 4];
            const unsigned char* q = &b.rgba[i * 4];
            differ += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 48;
        }
        return count > 0 ? static_cast<double>(differ) / static_cast<double>(count) : 1.0;
    }

    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<BridgeLogRecorder> bridgeLog_;
    std::unique_ptr<AppDelegate> app_;
};

} // namespace hamcam::test
