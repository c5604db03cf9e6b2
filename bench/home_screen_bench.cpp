// What one frame of the home screen costs on the headless renderer: its updates and actions
// (update) and its drawing (draw), with the first-start set-up (two cameras, two kinds) and with
// every camera and kind open and the pending-points jump running; and what building the screen
// costs, from the switch to the end of its load (six cameras and the five kinds' catalogues).
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SingletonChangeScene.h"
#include "lib/SingletonGameState.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Nodes in the tree under `node`, itself included.
int countNodes(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->getChildren()) {
        count += countNodes(child);
    }
    return count;
}

// The engine as the game runs it headless, a store brought through the launch set-up, and the
// home screen in play.
class HomeStage {
public:
    explicit HomeStage(bool everythingOpen) {
        engine::setLogQuiet(true);
        dir_ = std::filesystem::temp_directory_path() /
               ("hamcam-home-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::clock::setFakeNow(1711965600); // 2024-04-01 10:00, no fever hour
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setSearchPaths({});
        files.addAssetRoot(HAMCAM_SOURCE_DIR "/assets");
        files.setWritablePath(dir_.string() + "/");
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.open((dir_ / "settings.db").string());
        engine::Audio::setBackend(engine::Audio::Backend::Silent);
        renderer_ = engine::Renderer::create(engine::Renderer::Backend::Headless, {640, 960}, "");
        engine::Director& director = engine::Director::instance();
        director.setRenderer(renderer_.get());
        director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        director.setAnimationInterval(1.0 / 60.0);

        engine::RefPtr<lib::InitBaseSaveData> init = lib::InitBaseSaveData::create();
        init->updateData(store.getInt(data::CommonDataKey::DATAKEY_INT_VERSION));
        init->initData();
        store.setBool(data::DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
        if (everythingOpen) {
            store.setInt(data::DataKey::DATAKEY_INT_CAMERA_OPEN, 6);
            store.setInt(data::DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 5);
        }
        srand48(20240401);
        enter();
    }
    ~HomeStage() {
        engine::Director::instance().reset();
        engine::SettingsStore::instance().close();
        renderer_.reset();
        engine::clock::useSystemClock();
        std::filesystem::remove_all(dir_);
    }

    // Switches to a new home screen and runs it until it plays; the frames it took.
    int enter() {
        lib::SingletonChangeScene::getInstance()->changeScene(2, 0);
        int frames = 0;
        for (; frames < 120 && state() != data::State::FLOW_GAME_START; ++frames) {
            frame();
        }
        // Into the steady show: hamsters drawn and moving.
        frame();
        return frames;
    }

    engine::Renderer* renderer() const { return renderer_.get(); }
    bool ready() const { return renderer_ != nullptr && state() == data::State::FLOW_GAME_START; }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    static void frame() {
        engine::clock::advanceFake(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Renderer> renderer_;
};

void homeFrame(benchmark::State& state, bool everythingOpen, bool points, bool draw) {
    HomeStage stage(everythingOpen);
    if (!stage.ready()) {
        state.SkipWithError("the home screen did not finish loading");
        return;
    }
    engine::Director& director = engine::Director::instance();
    // Without a renderer the director updates and runs actions but draws nothing.
    if (!draw) {
        director.setRenderer(nullptr);
    }
    engine::SettingsStore& store = engine::SettingsStore::instance();
    int frames = 0;
    for (auto _ : state) {
        // A new "+points" jump every second, as if harvests came back one after another (the
        // store write is part of what a harvest costs the frame it lands in).
        if (points && frames % 60 == 0) {
            store.setInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 120 + frames % 7);
        }
        HomeStage::frame();
        ++frames;
    }
    director.setRenderer(stage.renderer());
    state.counters["nodes"] = countNodes(director.getRunningScene());
}

void BM_HomeFirstStartUpdate(benchmark::State& state) {
    homeFrame(state, false, false, false);
}
void BM_HomeFirstStartUpdateAndDraw(benchmark::State& state) {
    homeFrame(state, false, false, true);
}
void BM_HomeAllOpenWithPointsUpdate(benchmark::State& state) {
    homeFrame(state, true, true, false);
}
void BM_HomeAllOpenWithPointsUpdateAndDraw(benchmark::State& state) {
    homeFrame(state, true, true, true);
}

// Building and loading a new home screen (as on each return from the grow or star screen).
void BM_HomeBuildAndLoad(benchmark::State& state) {
    HomeStage stage(true);
    if (!stage.ready()) {
        state.SkipWithError("the home screen did not finish loading");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        frames = stage.enter();
    }
    state.counters["load_frames"] = frames;
}

BENCHMARK(BM_HomeFirstStartUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFirstStartUpdateAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeAllOpenWithPointsUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeAllOpenWithPointsUpdateAndDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeBuildAndLoad)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
