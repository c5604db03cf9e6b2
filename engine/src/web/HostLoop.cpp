// The browser's frame loop: the page's timer calls the host 60 times a second. A timer rather than
// the display's animation frames, which a hidden or headless page hardly ever gets.
#include "engine/Host.h"

#include <emscripten/emscripten.h>

#include <functional>

namespace engine {

namespace {

struct BrowserLoop {
    Host* host = nullptr;
    std::function<bool()> perFrame;
};

BrowserLoop& browserLoop() {
    static BrowserLoop loop;
    return loop;
}

void browserFrame(void*) {
    BrowserLoop& loop = browserLoop();
    if (!loop.host->runFrame() || (loop.perFrame && !loop.perFrame())) {
        emscripten_cancel_main_loop();
    }
}

} // namespace

void Host::runWindowLoop(const std::function<bool()>& perFrame) {
    browserLoop() = BrowserLoop{this, perFrame};
    // Never returns: the caller's stack is left as it is (its objects stay alive) and the browser
    // calls browserFrame from now on.
    emscripten_set_main_loop_arg(browserFrame, nullptr, 60, 1);
}

void Host::pace() {
    // The browser's timer keeps the pace.
}

} // namespace engine
