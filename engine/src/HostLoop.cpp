// The desktop's frame loop: the host's own loop, paced to 60 frames a second.
#include "engine/Host.h"

#include <SDL.h>

namespace engine {

void Host::runWindowLoop(const std::function<bool()>& perFrame) {
    while (runFrame()) {
        if (perFrame && !perFrame()) {
            return;
        }
        if (mode_ == Mode::Headless && !perFrame) {
            return; // nothing would ever end a headless loop without a condition
        }
    }
}

void Host::pace() {
    // Vsync usually does the waiting; this covers drivers without it and faster displays.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double spent =
        static_cast<double>(SDL_GetPerformanceCounter() - lastFrameCounter_) / frequency;
    const double left = kFrameStep - spent;
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

} // namespace engine
