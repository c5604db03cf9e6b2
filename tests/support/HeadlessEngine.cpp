/*
 * Builds a private world for one test around the engine's process-wide singletons and tears it
 * down again. The constructor resets the director and caches, fixes the clock, points files and
 * settings at a temporary folder, and last hands the director its renderer, which may be null.
 * From then on a test alternates touches, which reach the dispatcher immediately, with steps,
 * which move the clock and run the main loop. Since the singletons are shared, two of these
 * engines must not be alive at once.
 */
#include "support/HeadlessEngine.h"

#include "engine/AnimationCache.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace hamcam::test {

namespace {

// Returns an empty string when no folder can be made; callers test for that before using the path.
// mkdtemp overwrites the six X characters in place, so `pattern` holds the real folder name
// afterwards.
std::string makeTempDir() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    std::string pattern = (base / "hamcam-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        engine::log("HeadlessEngine: cannot make a temporary folder under %s", base.c_str());
        return {};
    }
    return pattern;
}

// The placeholder count is cleared after the textures are removed, and the pool is drained last to
// let go of objects still waiting in it.
void dropCaches() {
    engine::AnimationCache::instance().removeAllAnimations();
    engine::SpriteFrameCache::instance().removeSpriteFrames();
    engine::TextureCache::instance().removeAllTextures();
    engine::TextureCache::instance().resetPlaceholderCount();
    engine::AutoreleasePool::drain();
}

} // namespace

HeadlessEngine::HeadlessEngine() : HeadlessEngine(Options{}) {}

HeadlessEngine::HeadlessEngine(const Options& options) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    dropCaches();

    bool ok = false;
    const std::time_t start = engine::clock::parseLocalDateTime(options.startTime, &ok);
    // A start time that does not parse falls back to this fixed instant, so the clock is never
    // left on real time.
    engine::clock::setFakeNow(ok ? start : 1711965600);

    tempDir_ = makeTempDir();
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setSearchPaths({});
    // A test before may have left a translation's pictures chosen.
    files.setLanguageFolder("", {});
    files.addAssetRoot(HAMCAM_SOURCE_DIR "/assets");
    if (!tempDir_.empty()) {
        files.setWritablePath(tempDir_ + "/");
        engine::SettingsStore::instance().open(tempDir_ + "/settings.db");
    }
    engine::Audio::setBackend(engine::Audio::Backend::Silent);

    if (options.withRenderer) {
        renderer_ =
            engine::Renderer::create(engine::Renderer::Backend::Headless, options.pixels, "");
        if (!renderer_) {
            engine::log("HeadlessEngine: no headless renderer; running without drawing");
        }
    }
    director.setRenderer(renderer_.get());
    director.setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
    director.setAnimationInterval(1.0 / 60.0);
}

HeadlessEngine::~HeadlessEngine() {
    // Scenes and caches are let go while the renderer still exists, and the store is closed before
    // the folder holding its file is deleted.
    engine::Director::instance().reset();
    dropCaches();
    engine::SettingsStore::instance().close();
    renderer_.reset();
    engine::clock::useSystemClock();
    if (!tempDir_.empty()) {
        engine::FileUtils::instance().setWritablePath("");
        std::error_code ec;
        std::filesystem::remove_all(tempDir_, ec);
    }
}

void HeadlessEngine::runScene(engine::Scene* scene) {
    engine::Director::instance().runWithScene(scene);
}

void HeadlessEngine::step(int frames) {
    engine::Director& director = engine::Director::instance();
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the frame's logic already reads the new time. It advances by
        // the double 1.0 / 60.0, not the float kFrame, which keeps float rounding from adding up
        // over long runs.
        engine::clock::advanceFake(1.0 / 60.0);
        director.mainLoop(kFrame);
    }
}

void HeadlessEngine::step(int frames, float dt) {
    engine::Director& director = engine::Director::instance();
    for (int i = 0; i < frames; ++i) {
        engine::clock::advanceFake(dt);
        director.mainLoop(dt);
    }
}

void HeadlessEngine::stepSeconds(double seconds) {
    // For example, 0.5 s gives 30 frames, while 0.004 s rounds to 0 and runs nothing.
    step(framesIn(seconds));
}

void HeadlessEngine::press(engine::Vec2 point, int id) {
    engine::Director::instance().getTouchDispatcher().touchesBegan({{id, point}});
}

void HeadlessEngine::move(engine::Vec2 point, int id) {
    engine::Director::instance().getTouchDispatcher().touchesMoved({{id, point}});
}

void HeadlessEngine::release(engine::Vec2 point, int id) {
    engine::Director::instance().getTouchDispatcher().touchesEnded({{id, point}});
}

void HeadlessEngine::cancel(engine::Vec2 point, int id) {
    engine::Director::instance().getTouchDispatcher().touchesCancelled({{id, point}});
}

void HeadlessEngine::tap(engine::Vec2 point, int id) {
    press(point, id);
    release(point, id);
}

bool HeadlessEngine::screenshot(const std::string& path) {
    if (!renderer_) {
        return false;
    }
    // This extra frame also advances the fake clock and the game's logic by 1/60 s.
    if (engine::Director::instance().getTotalFrames() == 0) {
        step(1);
    }
    return renderer_->savePng(path);
}

} // namespace hamcam::test
