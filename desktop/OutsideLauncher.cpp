/*
 * Starts desktop commands as child processes without waiting for them and keeps their ids until
 * they have ended. openPage and notify check the enabled switch before they call start, which does
 * not look at it itself. The mutex guards the list of ids, as calls may come from several threads.
 */
#include "OutsideLauncher.h"

#include "engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

extern char** environ;

namespace desktop {

namespace {

std::atomic<bool> launcherEnabled{false};
std::mutex childrenMutex;
std::vector<pid_t> children; // started and not yet collected

bool nonEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

} // namespace

void OutsideLauncher::setEnabled(bool enabled) {
    launcherEnabled = enabled;
}

bool OutsideLauncher::enabled() {
    return launcherEnabled;
}

bool OutsideLauncher::haveDisplay() {
    return nonEmpty("DISPLAY") || nonEmpty("WAYLAND_DISPLAY");
}

bool OutsideLauncher::openPage(const std::string& address) {
    if (!enabled() || address.empty()) {
        return false;
    }
    return start({"xdg-open", address});
}

bool OutsideLauncher::notify(const std::string& title, const std::string& text) {
    if (!enabled()) {
        return false;
    }
    // No shell is involved: title and text are separate arguments, so spaces and quotes arrive
    // unchanged.
    return start({"notify-send", "--app-name=hamcam", title, text});
}

bool OutsideLauncher::start(const std::vector<std::string>& argv) {
    if (argv.empty()) {
        return false;
    }
    // Must come before the lock below, because reap() takes the same non-recursive mutex.
    reap();
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp and not fork: the process holds a Java VM and many threads.
    const int failed = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (failed != 0) {
        engine::log("hamcam: %s cannot be started (error %d)", argv[0].c_str(), failed);
        return false;
    }
    std::lock_guard<std::mutex> lock(childrenMutex);
    children.push_back(pid);
    return true;
}

void OutsideLauncher::reap() {
    std::lock_guard<std::mutex> lock(childrenMutex);
    for (auto it = children.begin(); it != children.end();) {
        int status = 0;
        // Zero means the child is still running. Its id means it has ended, and -1 that it cannot
        // be waited for; either way the entry goes.
        if (waitpid(*it, &status, WNOHANG) != 0) {
            it = children.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace desktop
