#pragma once

#include "engine/Geometry.h"
#include "engine/Renderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

namespace engine {

class Application;
class Renderer;

// The process around the game on a desktop: starts the platform libraries, owns the renderer and
// feeds the director frames, touches and the app's lifecycle.
//
// Window mode: a resizable window of the design screen scaled to fit the display, letterboxed,
// paced to 60 frames a second. The mouse is touch 0 and every finger on a touch screen gets its
// own id from 1. Minimising the window or losing focus sends the app to the background;
// restoring it or regaining focus brings it back. Closing the window ends the loop.
//
// Headless mode: no display at all. Frames advance by a fixed 1/60 s as fast as the machine
// allows; when the wall clock is the fake one it moves on with every frame, so time-based rules
// see a frame as 1/60 s of wall time.
class Host {
public:
    enum class Mode { Window, Headless };
    enum class Phase { Began, Moved, Ended, Cancelled };

    static constexpr float kFrameStep = 1.0f / 60.0f;

    // Starts SDL and the renderer for `design` points (headless: a surface of that many pixels).
    // Window mode also opens the sound device and draws as `drawing` says (see Renderer.h).
    // Returns nullptr, after logging why, when the platform cannot start (no display for a
    // window, for example).
    static std::unique_ptr<Host> create(Mode mode, Size design = {640, 960},
                                        const std::string& title = "hamcam",
                                        WindowDrawing drawing = WindowDrawing::Auto);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Mode mode() const { return mode_; }
    Renderer& renderer() { return *renderer_; }

    // Hands the director the renderer, then calls the app's launch handler. False when the app
    // refused to start.
    bool launch(Application& app);

    // One frame: window events (window mode), the director's main loop, pacing (window mode).
    // Returns false once the user has asked to quit; no frame is run then.
    bool runFrame();
    // Runs n frames; stops early and returns false on a quit request.
    bool runFrames(long n);
    // Window mode: runs frames until the window is closed or `perFrame` (called after every
    // frame) returns false. In headless mode it runs frames while `perFrame` returns true.
    // In a browser the page's timer runs the frames, 60 a second, and this call never returns:
    // whatever the caller holds on its stack stays alive for the page's life.
    void runWindowLoop(const std::function<bool()>& perFrame = {});
    bool quitRequested() const { return quitRequested_; }
    std::uint64_t framesRun() const { return frames_; }

    // A touch in design points (origin bottom left), delivered to the director at once. A Moved,
    // Ended or Cancelled for an id that is not down is ignored, as is a second Began.
    void injectTouch(Phase phase, int id, Vec2 designPoint);
    bool isTouchDown(int id) const { return touchesDown_.count(id) != 0; }

    // Something shown above the game (see Director::setOverlay) may take touches first: the
    // filter sees every touch event before the game does and answers true to keep it. A touch
    // the game holds that the filter then keeps is cancelled in the game, as when a view comes
    // up over it on a phone. An empty filter (the default) keeps nothing.
    using TouchFilter = std::function<bool(Phase phase, int id, Vec2 designPoint)>;
    void setTouchFilter(TouchFilter filter) { touchFilter_ = std::move(filter); }

    // The app leaves or returns to the foreground. Each is passed on once per change: going to
    // the background twice in a row tells the app once. Touches still down are cancelled first.
    void enterBackground();
    void enterForeground();
    bool inBackground() const { return background_; }

    // Saves what the last frame drew as a PNG; runs one frame first if none has been drawn.
    bool screenshot(const std::string& path);

    // Ends the run: releases every scene through the director, closes the sound device, drops
    // the renderer and shuts SDL down. Called by the destructor when not called before.
    void shutdown();

private:
    Host() = default;
    void pumpEvents();
    void handleWindowEvent(const void* event);
    void handleMouse(const void* event);
    void handleFinger(const void* event);
    Vec2 windowPointToDesign(float x, float y) const;
    void cancelAllTouches();
    void pace();

    Mode mode_ = Mode::Headless;
    std::unique_ptr<Renderer> renderer_;
    Application* app_ = nullptr;
    bool sdlStarted_ = false;
    bool quitRequested_ = false;
    bool background_ = false;
    bool minimised_ = false;
    bool shutDown_ = false;
    std::uint64_t frames_ = 0;
    std::uint64_t lastFrameCounter_ = 0;
    std::set<int> touchesDown_;
    TouchFilter touchFilter_;
    struct Fingers;
    std::unique_ptr<Fingers> fingers_;
};

} // namespace engine
