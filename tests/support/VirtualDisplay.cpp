#include "support/VirtualDisplay.h"

#include "engine/Renderer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace hamcam::test {

namespace {

pid_t server = -1;

void stopServer() {
    if (server > 0) {
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
        server = -1;
    }
}

// Starts Xvfb and points DISPLAY at it; the display number comes back through a pipe.
bool startServer(std::string& why) {
    static bool tried = false;
    static bool started = false;
    static std::string failure;
    if (tried) {
        why = failure;
        return started;
    }
    tried = true;
    int fds[2];
    if (pipe(fds) != 0) {
        failure = why = "no pipe for Xvfb";
        return false;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        // Quiet: it reports every display number it finds taken on the way to a free one.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    if (child < 0) {
        close(fds[0]);
        failure = why = "cannot start Xvfb";
        return false;
    }
    server = child;
    std::atexit(stopServer);
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&waiting, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(fds[0]);
    if (number.empty()) {
        stopServer();
        failure = why = "no Xvfb (install xvfb)";
        return false;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    started = true;
    return true;
}

} // namespace

std::unique_ptr<engine::Renderer> openVirtualWindow(engine::Size pixels, std::string& why,
                                                    engine::WindowDrawing drawing) {
    if (!startServer(why)) {
        return nullptr;
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && std::string(driver) != "x11") {
        why = std::string("SDL_VIDEODRIVER is ") + driver;
        return nullptr;
    }
#if defined(__SANITIZE_ADDRESS__)
    // X, D-Bus and Mesa's compiled fill code keep allocations to the end that the leak checker
    // would report; a window test's process leaves leaks unchecked from here on (memory errors
    // are still caught).
    __lsan_disable();
#endif
    auto renderer =
        engine::Renderer::create(engine::Renderer::Backend::Window, pixels, "test", drawing);
    if (renderer == nullptr) {
        why = "no window on the virtual display (the log says why)";
        return nullptr;
    }
    if (drawing == engine::WindowDrawing::OpenGL && !renderer->frameCache()) {
        why = "the window has no accelerated renderer";
        return nullptr;
    }
    return renderer;
}

} // namespace hamcam::test
