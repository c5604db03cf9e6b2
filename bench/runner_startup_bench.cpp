// How long the headless runner takes from a cold start to its first drawn frame: SDL and the
// software renderer, the application's launch (an empty scene), the first frame, and optionally
// the settings store the runner opens before launching.
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/Host.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Builds a headless host, launches an application that shows one bare layer and runs a single
// frame, all anew in each start-up iteration. The two start-up benchmarks share one routine and
// differ only in a flag that puts the opening of the settings store inside the timed part. The
// steady-frame benchmark uses the same application but launches it once, so launch precedes all
// its measured frames.
class EmptyApp : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director& director = engine::Director::instance();
        director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::Layer::create());
        director.runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

void startToFirstFrame(benchmark::State& state, bool withStore) {
    engine::setLogQuiet(true);
    // The process id in the name keeps runs going on at the same time out of each other's folder.
    const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                        ("hamcam-startup-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        // Emptying the folder is left out of the time, and it makes every iteration open a store
        // that does not exist yet, not one left by the iteration before.
        state.PauseTiming();
        std::filesystem::remove_all(store);
        std::filesystem::create_directories(store);
        state.ResumeTiming();

        if (withStore) {
            engine::SettingsStore::instance().open((store / "settings.sqlite").string());
        }
        std::unique_ptr<engine::Host> host = engine::Host::create(engine::Host::Mode::Headless);
        if (!host) {
            state.SkipWithError("the headless host did not start");
            return;
        }
        EmptyApp app;
        host->launch(app);
        host->runFrame();
        benchmark::DoNotOptimize(engine::Director::instance().getTotalFrames());

        // Shutdown and close go untimed, but they must happen here: the next iteration starts a
        // host and opens the store again through the same singletons.
        state.PauseTiming();
        host->shutdown();
        engine::SettingsStore::instance().close();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(store);
}

void BM_RunnerStartupToFirstFrame(benchmark::State& state) {
    startToFirstFrame(state, false);
}
void BM_RunnerStartupWithStoreToFirstFrame(benchmark::State& state) {
    startToFirstFrame(state, true);
}

// The steady state after start-up: one headless frame of an empty scene.
void BM_HeadlessFrame(benchmark::State& state) {
    engine::setLogQuiet(true);
    std::unique_ptr<engine::Host> host = engine::Host::create(engine::Host::Mode::Headless);
    EmptyApp app;
    // Launching before the loop keeps start-up out of the per-frame figure.
    host->launch(app);
    for (auto _ : state) {
        host->runFrame();
    }
    host->shutdown();
}

} // namespace

BENCHMARK(BM_RunnerStartupToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunnerStartupWithStoreToFirstFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
