// What one frame of the harvest result costs on the headless renderer: the scene's updates and
// actions (update) and its drawing (draw), for an "N" catch with no rarity effects and an "SSR"
// catch with the turning back shine, the falling sparkles and the bursts of thirty sparks.
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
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

// The engine as the game runs it headless, a fresh store, and a harvest on screen.
class HarvestStage {
public:
    // Camera kind and level give the rarity: djunga (camera kind 0, kind 1) at level 1 catches
    // only "N" foods; black (camera kind 4) at level 1 always falls back to its first food, "SSR".
    HarvestStage(int cameraKind, int kind) {
        engine::setLogQuiet(true);
        dir_ = std::filesystem::temp_directory_path() /
               ("hamcam-harvest-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::clock::setFakeNow(1711965600);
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

        store.setInt(data::CommonDataKey::DATAKEY_INT_VERSION, 100);
        store.setBool(data::CommonDataKey::DATAKEY_BOOL_SOUND, true);
        store.setInt(data::DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" + std::to_string(kind),
                     1);
        store.setInt(data::DataKey::DATAKEY_INT_LIVECAMERA_KIND, cameraKind);
        srand48(20240401);
        lib::SingletonChangeScene::getInstance()->changeScene(3, 0);
        for (int i = 0; i < 120 && state() != data::State::FLOW_HARVEST_START; ++i) {
            frame();
        }
        // Past the first bursts, into the steady show.
        for (int i = 0; i < 120; ++i) {
            frame();
        }
    }
    ~HarvestStage() {
        engine::Director::instance().reset();
        engine::SettingsStore::instance().close();
        renderer_.reset();
        engine::clock::useSystemClock();
        std::filesystem::remove_all(dir_);
    }

    engine::Renderer* renderer() const { return renderer_.get(); }
    bool ready() const {
        return renderer_ != nullptr && state() == data::State::FLOW_HARVEST_START;
    }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    static void frame() {
        engine::clock::advanceFake(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Renderer> renderer_;
};

void harvestFrame(benchmark::State& state, int cameraKind, int kind, bool draw) {
    HarvestStage stage(cameraKind, kind);
    if (!stage.ready()) {
        state.SkipWithError("the harvest did not reach its result");
        return;
    }
    engine::Director& director = engine::Director::instance();
    // Without a renderer the director updates and runs actions but draws nothing.
    if (!draw) {
        director.setRenderer(nullptr);
    }
    for (auto _ : state) {
        HarvestStage::frame();
    }
    director.setRenderer(stage.renderer());
    state.counters["nodes"] = countNodes(director.getRunningScene());
}

void BM_HarvestFrameN(benchmark::State& state) {
    harvestFrame(state, 0, 1, true);
}
void BM_HarvestFrameSSR(benchmark::State& state) {
    harvestFrame(state, 4, 4, true);
}
void BM_HarvestUpdateN(benchmark::State& state) {
    harvestFrame(state, 0, 1, false);
}
void BM_HarvestUpdateSSR(benchmark::State& state) {
    harvestFrame(state, 4, 4, false);
}

} // namespace

// A fixed number of frames, so that every measured frame lies within a visit: left to itself
// the library would run cheap frames for hours of game time, long after the effects' 1000
// repeats (1600 s for a bounce) have run out.
BENCHMARK(BM_HarvestUpdateN)->Unit(benchmark::kMicrosecond)->Iterations(6000)->Repetitions(5);
BENCHMARK(BM_HarvestUpdateSSR)->Unit(benchmark::kMicrosecond)->Iterations(6000)->Repetitions(5);
BENCHMARK(BM_HarvestFrameN)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(3);
BENCHMARK(BM_HarvestFrameSSR)->Unit(benchmark::kMicrosecond)->Iterations(600)->Repetitions(3);
BENCHMARK_MAIN();
