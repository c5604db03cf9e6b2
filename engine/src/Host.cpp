#include "engine/Host.h"

#include "engine/Application.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#ifndef __EMSCRIPTEN__
#include "engine/Jni.h"
#endif
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

#include "PictureWorkers.h"
#include "RendererImpl.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

// Room left for the window's title bar and frame, which the usable bounds still include.
constexpr int kDecorationAllowance = 48;
// Longest step handed to the game after a stall (a dragged window, a debugger): beyond this,
// animations would jump rather than play.
constexpr float kMaxWindowStep = 0.25f;

Size windowSizeFor(Size design) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        return design;
    }
    const float scale =
        std::min(static_cast<float>(usable.w) / design.width,
                 static_cast<float>(usable.h - kDecorationAllowance) / design.height);
    if (scale <= 0) {
        return design;
    }
    return Size(std::floor(design.width * scale), std::floor(design.height * scale));
}

TouchDispatcher::TouchPoints one(int id, Vec2 point) {
    return {{id, point}};
}

} // namespace

// Touch-screen fingers get the lowest free id from 1 up; 0 is the mouse.
struct Host::Fingers {
    std::map<SDL_FingerID, int> ids;

    int idFor(SDL_FingerID finger) {
        auto it = ids.find(finger);
        if (it != ids.end()) {
            return it->second;
        }
        int id = 1;
        while (std::any_of(ids.begin(), ids.end(),
                           [id](const auto& entry) { return entry.second == id; })) {
            ++id;
        }
        ids[finger] = id;
        return id;
    }
    int find(SDL_FingerID finger) const {
        auto it = ids.find(finger);
        return it == ids.end() ? -1 : it->second;
    }
};

std::unique_ptr<Host> Host::create(Mode mode, Size design, const std::string& title,
                                   WindowDrawing drawing) {
    std::unique_ptr<Host> host(new Host());
    host->mode_ = mode;
    host->fingers_ = std::make_unique<Fingers>();
    // Touch screens also report as a mouse and the other way round; each source is read once.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game's frame loop keeps running while minimised (the background is the app's business).
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        engine::log("host: SDL does not start: %s", SDL_GetError());
        return nullptr;
    }
    host->sdlStarted_ = true;

    if (mode == Mode::Headless) {
        host->renderer_ = Renderer::create(Renderer::Backend::Headless, design, title);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            engine::log("host: no display: %s", SDL_GetError());
            host->shutdown();
            return nullptr;
        }
        const Size window = windowSizeFor(design);
#ifndef __EMSCRIPTEN__
        // In a browser the page's loop sets the pace; vsync there would hand it to the display.
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
#endif
        host->renderer_ = Renderer::create(Renderer::Backend::Window, window, title, drawing);
        // The renderer holds its own use of the video subsystem.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    if (!host->renderer_) {
        host->shutdown();
        return nullptr;
    }
    host->renderer_->setDesignSize(design);
    // A window decodes pictures on workers; a headless run decodes them where they are asked
    // for, so its fixed-step frames never depend on how fast a worker was. HAMCAM_DECODE_AHEAD
    // (0 or 1) picks either, to compare the two.
    // A page has no threads: its pictures decode where they are asked for.
#ifdef __EMSCRIPTEN__
    bool decodeAhead = false;
#else
    bool decodeAhead = mode == Mode::Window;
#endif
    if (const char* forced = SDL_getenv("HAMCAM_DECODE_AHEAD"); forced != nullptr && *forced) {
        decodeAhead = forced[0] != '0';
    }
    TextureCache::instance().setDecodeAhead(decodeAhead);
    if (mode == Mode::Window) {
#ifdef __EMSCRIPTEN__
        // A page has no threads to open it on; the browser opens its device without waiting.
        Audio::setBackend(Audio::Backend::Mixer);
#else
        // Opened after the first frame: the logo plays no sound, and what is asked of the audio
        // meanwhile is kept for the device.
        Audio::setBackend(Audio::Backend::Mixer, /*deferred=*/true);
#endif
    } else {
        Audio::setBackend(Audio::Backend::Silent);
    }
    host->lastFrameCounter_ = SDL_GetPerformanceCounter();
    return host;
}

Host::~Host() {
    shutdown();
}

bool Host::launch(Application& app) {
    app_ = &app;
    Director::instance().setRenderer(renderer_.get());
    return app.applicationDidFinishLaunching();
}

bool Host::runFrame() {
    if (shutDown_) {
        return false;
    }
    float dt = kFrameStep;
    if (mode_ == Mode::Window) {
        pumpEvents();
        if (quitRequested_) {
            return false;
        }
        const std::uint64_t counter = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(counter - lastFrameCounter_) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
        lastFrameCounter_ = counter;
        if (engine::clock::isFake()) {
            engine::clock::advanceFake(elapsed);
        }
        dt = std::clamp(static_cast<float>(elapsed), 0.0f, kMaxWindowStep);
    } else {
        // SDL turns SIGINT and SIGTERM into a quit event; without a window nothing else reads
        // the queue, and a headless run could not be stopped from its terminal.
        SDL_PumpEvents();
        if (SDL_HasEvent(SDL_QUIT) == SDL_TRUE) {
            SDL_FlushEvent(SDL_QUIT);
            quitRequested_ = true;
            return false;
        }
        if (engine::clock::isFake()) {
            engine::clock::advanceFake(kFrameStep);
        }
    }
    Director::instance().mainLoop(dt);
    ++frames_;
    if (mode_ == Mode::Window) {
        if (frames_ == 1) {
            // What the boot measurement waits for (bench/boot_first_frame.sh).
            engine::log("host: first frame shown");
        }
        pace();
    }
    if (frames_ >= 1) {
        // What the first frame did not wait for: the sound device, and a Java VM started later.
        Audio::instance().openDeferredDevice();
#ifndef __EMSCRIPTEN__
        jni::pollJavaVM();
#endif
    }
    return true;
}

bool Host::runFrames(long n) {
    for (long i = 0; i < n; ++i) {
        if (!runFrame()) {
            return false;
        }
    }
    return !quitRequested_;
}

void Host::injectTouch(Phase phase, int id, Vec2 designPoint) {
    TouchDispatcher& touches = Director::instance().getTouchDispatcher();
    const bool down = touchesDown_.count(id) != 0;
    // A scene waiting for its pictures is not shown, so it takes no touch either.
    const bool waiting = TextureCache::instance().waitingForPictures();
    if (waiting || (touchFilter_ && !(phase == Phase::Began && down) &&
                    touchFilter_(phase, id, designPoint))) {
        if (down) {
            touchesDown_.erase(id);
            touches.touchesCancelled(one(id, designPoint));
        }
        return;
    }
    switch (phase) {
    case Phase::Began:
        if (down) {
            return;
        }
        touchesDown_.insert(id);
        touches.touchesBegan(one(id, designPoint));
        return;
    case Phase::Moved:
        if (down) {
            touches.touchesMoved(one(id, designPoint));
        }
        return;
    case Phase::Ended:
        if (down) {
            touchesDown_.erase(id);
            touches.touchesEnded(one(id, designPoint));
        }
        return;
    case Phase::Cancelled:
        if (down) {
            touchesDown_.erase(id);
            touches.touchesCancelled(one(id, designPoint));
        }
        return;
    }
}

void Host::cancelAllTouches() {
    const std::set<int> down = touchesDown_;
    for (int id : down) {
        injectTouch(Phase::Cancelled, id, Vec2());
    }
    fingers_->ids.clear();
}

void Host::enterBackground() {
    if (background_ || app_ == nullptr) {
        return;
    }
    cancelAllTouches();
    background_ = true;
    app_->applicationDidEnterBackground();
    // The process may be killed any time from here on; what the game has written is saved now.
    SettingsStore::instance().commit();
}

void Host::enterForeground() {
    if (!background_ || app_ == nullptr) {
        return;
    }
    background_ = false;
    app_->applicationWillEnterForeground();
}

bool Host::screenshot(const std::string& path) {
    if (!renderer_) {
        return false;
    }
    if (frames_ == 0 && !runFrame()) {
        return false;
    }
    if (mode_ == Mode::Headless) {
        return renderer_->savePng(path);
    }
    // A window's picture is gone once it is presented: draw the running scene again into a
    // design-sized picture of its own, overlay included.
    const Size design = renderer_->designSize();
    Texture2D* target = renderer_->createTargetTexture(static_cast<int>(design.width),
                                                       static_cast<int>(design.height));
    if (target == nullptr) {
        return false;
    }
    renderer_->beginTarget(target, true, Color4B{0, 0, 0, 255});
    Director::instance().drawScene(*renderer_);
    renderer_->endTarget();
    return renderer_->savePng(path, target);
}

Vec2 Host::windowPointToDesign(float x, float y) const {
    return renderer_->windowToDesign(Vec2(x, y));
}

void Host::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(&event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(&event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(&event);
            break;
        default:
            break;
        }
    }
}

void Host::handleWindowEvent(const void* raw) {
    const SDL_WindowEvent& e = static_cast<const SDL_Event*>(raw)->window;
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        enterBackground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        minimised_ = false;
        enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        if (!minimised_) {
            enterForeground();
        }
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quitRequested_ = true;
        break;
    default:
        break;
    }
}

void Host::handleMouse(const void* raw) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(raw);
    if (background_) {
        return;
    }
    constexpr int kMouseTouch = 0;
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK)) {
            injectTouch(Phase::Moved, kMouseTouch,
                        windowPointToDesign(static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y)));
        }
        return;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 point = windowPointToDesign(static_cast<float>(b.x), static_cast<float>(b.y));
    injectTouch(event.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended, kMouseTouch,
                point);
}

void Host::handleFinger(const void* raw) {
    const SDL_TouchFingerEvent& f = static_cast<const SDL_Event*>(raw)->tfinger;
    if (background_) {
        return;
    }
    // Finger positions come as fractions of the window.
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(renderer_->impl()->window, &w, &h);
    const Vec2 point =
        windowPointToDesign(f.x * static_cast<float>(w), f.y * static_cast<float>(h));
    if (f.type == SDL_FINGERDOWN) {
        injectTouch(Phase::Began, fingers_->idFor(f.fingerId), point);
        return;
    }
    const int id = fingers_->find(f.fingerId);
    if (id < 0) {
        return;
    }
    if (f.type == SDL_FINGERMOTION) {
        injectTouch(Phase::Moved, id, point);
    } else {
        injectTouch(Phase::Ended, id, point);
        fingers_->ids.erase(f.fingerId);
    }
}

void Host::shutdown() {
    if (shutDown_) {
        return;
    }
    // A phone app is always sent to the background before it is closed, and the game keeps
    // what it must across a close there (the time it was left, the next fever's alert); a
    // desktop close, a signal or a script's quit must do the same.
    enterBackground();
    shutDown_ = true;
    touchesDown_.clear();
    SettingsStore::instance().commit();
    // Scenes go first (their destructors may still draw on textures and play sound), then the
    // textures bound to the renderer, then the renderer and the platform.
    Director::instance().reset();
    SettingsStore::instance().commit(); // what the scenes wrote as they ended
    TextureCache::instance().removeAllTextures();
    TextureCache::instance().setDecodeAhead(false);
    detail::PictureWorkers::instance().stop();
    AutoreleasePool::drain();
    Audio::instance().shutdown();
    renderer_.reset();
    app_ = nullptr;
    if (sdlStarted_) {
        SDL_Quit();
        sdlStarted_ = false;
    }
}

} // namespace engine
