// What one frame of the home screen costs on the headless renderer: its updates and actions
// (update) and its drawing (draw), with the first-start set-up (two cameras, two kinds) and with
// every camera and kind open and the pending-points jump running; and what building the screen
// costs, from the switch to the end of its load (six cameras and the five kinds' catalogues).
#include "ScreenBenchStage.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/Ref.h"
#include "engine/SettingsStore.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SingletonChangeScene.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// A store brought through the launch set-up, and the home screen in play.
class HomeStage : public bench::ScreenBenchStage {
public:
    explicit HomeStage(bool everythingOpen) : ScreenBenchStage("home") {
        engine::SettingsStore& store = engine::SettingsStore::instance();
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

    bool ready() const { return renderer() != nullptr && state() == data::State::FLOW_GAME_START; }
};

void homeFrame(benchmark::State& state, bool everythingOpen, bool points, bool draw) {
    HomeStage stage(everythingOpen);
    if (!stage.ready()) {
        state.SkipWithError("the home screen did not finish loading");
        return;
    }
    engine::SettingsStore& store = engine::SettingsStore::instance();
    stage.measureFrames(state, draw, [&](int frames) {
        // A new "+points" jump every second, as if harvests came back one after another (the
        // store write is part of what a harvest costs the frame it lands in).
        if (points && frames % 60 == 0) {
            store.setInt(data::DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 120 + frames % 7);
        }
    });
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
