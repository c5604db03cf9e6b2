#pragma once

// The engine as the game runs it headless, for the benchmarks of whole screens: a fresh store in
// a scratch folder, the fake clock at 2024-04-01 10:00 (no fever hour), the assets of the source
// tree, silent audio and a 640 x 960 headless renderer. A screen's stage adds its own save data
// and scene on top.
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "lib/SingletonGameState.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// Nodes in the tree under `node`, itself included.
inline int countNodes(const engine::Node* node) {
    int count = 1;
    for (const engine::Node* child : node->getChildren()) {
        count += countNodes(child);
    }
    return count;
}

class ScreenBenchStage {
public:
    // `name` names the scratch folder, which also carries the process id.
    explicit ScreenBenchStage(const std::string& name) {
        engine::setLogQuiet(true);
        dir_ = std::filesystem::temp_directory_path() /
               ("hamcam-" + name + "-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::clock::setFakeNow(1711965600);
        engine::FileUtils& files = engine::FileUtils::instance();
        files.setSearchPaths({});
        files.addAssetRoot(HAMCAM_SOURCE_DIR "/assets");
        files.setWritablePath(dir_.string() + "/");
        engine::SettingsStore::instance().open((dir_ / "settings.db").string());
        engine::Audio::setBackend(engine::Audio::Backend::Silent);
        renderer_ = engine::Renderer::create(engine::Renderer::Backend::Headless, {640, 960}, "");
        engine::Director& director = engine::Director::instance();
        director.setRenderer(renderer_.get());
        director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        director.setAnimationInterval(1.0 / 60.0);
    }
    ~ScreenBenchStage() {
        engine::Director::instance().reset();
        engine::SettingsStore::instance().close();
        renderer_.reset();
        engine::clock::useSystemClock();
        std::filesystem::remove_all(dir_);
    }
    ScreenBenchStage(const ScreenBenchStage&) = delete;
    ScreenBenchStage& operator=(const ScreenBenchStage&) = delete;

    engine::Renderer* renderer() const { return renderer_.get(); }
    static int state() { return lib::SingletonGameState::getInstance()->state(); }
    static void frame() {
        engine::clock::advanceFake(kFrame);
        engine::Director::instance().mainLoop(kFrame);
    }

    // Runs the benchmark's frames, drawn or not (without a renderer the director updates and
    // runs actions but draws nothing), calling `beforeFrame` with the frame's number first, and
    // reports the nodes on screen afterwards.
    template <class BeforeFrame>
    void measureFrames(benchmark::State& state, bool draw, BeforeFrame beforeFrame) {
        engine::Director& director = engine::Director::instance();
        if (!draw) {
            director.setRenderer(nullptr);
        }
        int frames = 0;
        for (auto _ : state) {
            beforeFrame(frames);
            frame();
            ++frames;
        }
        director.setRenderer(renderer_.get());
        state.counters["nodes"] = countNodes(director.getRunningScene());
        if (draw) {
            // Hidden under an opaque full-screen quad, or wholly off the screen: never drawn.
            state.counters["quads_left_out"] = renderer_->quadsSkippedThisFrame();
        }
    }
    void measureFrames(benchmark::State& state, bool draw) {
        measureFrames(state, draw, [](int) {});
    }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Renderer> renderer_;
};

} // namespace bench
