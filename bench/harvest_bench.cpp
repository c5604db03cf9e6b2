// What one frame of the harvest result costs on the headless renderer: the scene's updates and
// actions (update) and its drawing (draw), for an "N" catch with no rarity effects and an "SSR"
// catch with the turning back shine, the falling sparkles and the bursts of thirty sparks.
#include "BenchRuns.h"
#include "ScreenBenchStage.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/SettingsStore.h"
#include "lib/SingletonChangeScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

// A harvest on screen.
class HarvestStage : public bench::ScreenBenchStage {
public:
    // Camera kind and level give the rarity: djunga (camera kind 0, kind 1) at level 1 catches
    // only "N" foods; black (camera kind 4) at level 1 always falls back to its first food, "SSR".
    HarvestStage(int cameraKind, int kind) : ScreenBenchStage("harvest") {
        engine::SettingsStore& store = engine::SettingsStore::instance();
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

    bool ready() const {
        return renderer() != nullptr && state() == data::State::FLOW_HARVEST_START;
    }
};

void harvestFrame(benchmark::State& state, int cameraKind, int kind, bool draw) {
    HarvestStage stage(cameraKind, kind);
    if (!stage.ready()) {
        state.SkipWithError("the harvest did not reach its result");
        return;
    }
    stage.measureFrames(state, draw);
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
BENCHMARK(BM_HarvestUpdateN)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(hamcam::bench::runs(6000))
    ->Repetitions(hamcam::bench::runs(5));
BENCHMARK(BM_HarvestUpdateSSR)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(hamcam::bench::runs(6000))
    ->Repetitions(hamcam::bench::runs(5));
BENCHMARK(BM_HarvestFrameN)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(hamcam::bench::runs(600))
    ->Repetitions(hamcam::bench::runs(3));
BENCHMARK(BM_HarvestFrameSSR)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(hamcam::bench::runs(600))
    ->Repetitions(hamcam::bench::runs(3));
BENCHMARK_MAIN();
