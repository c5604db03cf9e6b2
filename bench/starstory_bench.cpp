// What the star stories cost: one frame of story 1 while its hundred trail sparkles fade (update
// and draw), one frame of story 3 with the turning circle and its ring of sparkles, and the
// reward of a finished star written as one store commit against the same writes committed one
// by one, each with the disk syncs the process asked the system for.
#include "BenchRuns.h"
#include "DiskSyncCounter.h"
#include "ScreenBenchStage.h"
#include "data/ChangeSceneData.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/SettingsStore.h"
#include "lib/SingletonChangeScene.h"
#include "lib/WriteSaveData.h"
#include "starstory/Star3Reward.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using data::DataKey;

// The second star finished: one open star, two cameras.
void storeGrownStar() {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setInt(data::CommonDataKey::DATAKEY_INT_VERSION, 100);
    store.setBool(data::CommonDataKey::DATAKEY_BOOL_SOUND, true);
    for (int i = 1; i <= 30; ++i) {
        store.setBool(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_" + std::to_string(i), i == 1);
    }
    store.setInt(DataKey::DATAKEY_INT_GROW_STAR, 12);
    store.setInt(DataKey::DATAKEY_INT_LEVEL_STAR, 10);
    store.setInt(DataKey::DATAKEY_INT_EXP_STAR, 602);
    store.setFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR, 1.0f);
    store.setBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION, true);
    store.setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, 2);
    store.setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 2);
    store.setBool(DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN, false);
    // On disk before the measured writes, so that they carry only their own sets.
    store.commit();
}

// A story on screen, run until `ready` holds (at most `maxFrames`).
class StoryStage : public bench::ScreenBenchStage {
public:
    template <class Ready>
    StoryStage(int scene, int maxFrames, Ready ready) : ScreenBenchStage("starstory") {
        storeGrownStar();
        srand48(20240401);
        lib::SingletonChangeScene::getInstance()->changeScene(scene, 0);
        for (int i = 0; i < maxFrames && !ready(); ++i) {
            frame();
        }
        ready_ = ready();
    }
    bool ready() const { return ready_ && renderer() != nullptr; }

private:
    bool ready_ = false;
};

void BM_StarStory1TrailSparkles(benchmark::State& state) {
    // The sparkles come 3.2 s of fade and about 1.9 s of charging and launch after the start.
    int frames = 0;
    StoryStage stage(data::ChangeSceneData::SCENE_STARSTORY, 60 * 8, [&frames] {
        return ++frames > 60 * 5 + 20 &&
               bench::ScreenBenchStage::state() == data::State::FLOW_STARSTORY_START;
    });
    if (!stage.ready()) {
        state.SkipWithError("story 1 did not reach its trail");
        return;
    }
    stage.measureFrames(state, true);
}

void BM_StarStory3Circle(benchmark::State& state) {
    StoryStage stage(data::ChangeSceneData::SCENE_STARSTORY3, 60 * 8, [] {
        return bench::ScreenBenchStage::state() == data::State::FLOW_STARSTORY3_PANEL;
    });
    if (!stage.ready()) {
        state.SkipWithError("story 3 did not reach its panel");
        return;
    }
    stage.measureFrames(state, true);
}

void BM_StarRewardOneCommit(benchmark::State& state) {
    bench::ScreenBenchStage stage("starstory-reward");
    lib::WriteSaveData writer;
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        storeGrownStar();
        const std::uint64_t before = bench::diskSyncs();
        state.ResumeTiming();
        benchmark::DoNotOptimize(starstory3::Star3Reward::recordStar(writer, 51));
        syncs += bench::diskSyncs() - before;
    }
    state.counters["syncs"] = static_cast<double>(syncs) / static_cast<double>(state.iterations());
}

// The same writes as recordStar, each followed by its own commit.
void BM_StarRewardSeparateCommits(benchmark::State& state) {
    bench::ScreenBenchStage stage("starstory-separate");
    lib::WriteSaveData writer;
    engine::SettingsStore& store = engine::SettingsStore::instance();
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        storeGrownStar();
        const std::uint64_t before = bench::diskSyncs();
        state.ResumeTiming();
        writer.writeBoolData(DataKey::DATAKEY_BOOL_STAR_ANIMATION, false);
        store.commit();
        starstory3::Star3Reward::addPoint(writer, 51);
        store.commit();
        writer.writeBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, true, 12);
        store.commit();
        writer.writeIntegerData(DataKey::DATAKEY_INT_GROW_STAR, -999);
        store.commit();
        writer.writeIntegerData(DataKey::DATAKEY_INT_LEVEL_STAR, 1);
        store.commit();
        writer.writeIntegerData(DataKey::DATAKEY_INT_EXP_STAR, 0);
        store.commit();
        writer.writeFloatData(DataKey::DATAKEY_FLOAT_SIZE_STAR, 0.1f);
        store.commit();
        benchmark::DoNotOptimize(starstory3::Star3Reward::countOpenStars());
        starstory3::Star3Reward::addPoint(writer, 149);
        store.commit();
        writer.writeIntegerData(DataKey::DATAKEY_INT_CAMERA_OPEN, 3);
        store.commit();
        writer.writeBoolData(DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN, true);
        store.commit();
        syncs += bench::diskSyncs() - before;
    }
    state.counters["syncs"] = static_cast<double>(syncs) / static_cast<double>(state.iterations());
}

} // namespace

// The sparkles fade within 120 frames; story 2 follows soon after.
BENCHMARK(BM_StarStory1TrailSparkles)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(hamcam::bench::runs(120));
BENCHMARK(BM_StarStory3Circle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StarRewardOneCommit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StarRewardSeparateCommits)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
