#pragma once

#include "engine/Geometry.h"

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

namespace engine {
class Renderer;
class Scene;
} // namespace engine

namespace hamcam::test {

// The engine as the tests drive it: a headless renderer of the design screen on the director,
// the 640 x 960 design resolution with show-all, a fake wall clock that moves with the frames,
// the asset folders, a fresh settings store and writable folder in a temporary directory, and
// silent audio. Frames are a fixed 1/60 s. Destroying it resets the director (every scene ends,
// the pool is drained) and drops the caches, so one test leaves nothing behind for the next. The
// texture cache's placeholder count starts from 0 with each engine.
class HeadlessEngine {
public:
    struct Options {
        // Without a renderer nothing is drawn (logic-only tests); screenshots then fail.
        bool withRenderer = true;
        engine::Size pixels{640, 960};
        // Local wall-clock time the fake clock starts at, "YYYY-MM-DDTHH:MM:SS".
        std::string startTime = "2024-04-01T10:00:00";
    };

    static constexpr float kFrame = 1.0f / 60.0f;

    HeadlessEngine();
    explicit HeadlessEngine(const Options& options);
    ~HeadlessEngine();
    HeadlessEngine(const HeadlessEngine&) = delete;
    HeadlessEngine& operator=(const HeadlessEngine&) = delete;

    engine::Renderer* renderer() const { return renderer_.get(); }
    // Folder of this run's settings store and writable files (removed afterwards).
    const std::string& tempDir() const { return tempDir_; }

    // Starts `scene` as the first scene (at once, so the next frame updates it).
    void runScene(engine::Scene* scene);
    // Runs frames of 1/60 s, moving the fake clock on by 1/60 s before each.
    void step(int frames = 1);
    // Runs frames of `dt` seconds each, the fake clock moving by the same `dt`: sums over frames
    // of any length (play time) come out exact.
    void step(int frames, float dt);
    // As many whole frames as fit in `seconds` (rounded to the nearest frame).
    void stepSeconds(double seconds);
    // The frames `seconds` take, rounded to the nearest frame, as stepSeconds counts them.
    static int framesIn(double seconds) { return static_cast<int>(std::lround(seconds * 60.0)); }

    // Touches in design points, delivered at once (no frame runs in between).
    void press(engine::Vec2 point, int id = 0);
    void move(engine::Vec2 point, int id = 0);
    void release(engine::Vec2 point, int id = 0);
    void cancel(engine::Vec2 point, int id = 0);
    // A press and a release at the same point.
    void tap(engine::Vec2 point, int id = 0);

    // Saves the last drawn frame as a PNG (runs a frame first when none was drawn yet).
    bool screenshot(const std::string& path);

private:
    std::unique_ptr<engine::Renderer> renderer_;
    std::string tempDir_;
};

} // namespace hamcam::test
