#pragma once

#include <string>
#include <vector>

namespace desktop {

// Hands pages, shares and notifications to the desktop around the game: a web address or file to
// the user's browser ("xdg-open"), a notification to the notification service ("notify-send").
//
// Off until enabled: only a window session on a display enables it, so headless runs and tests
// start no command at all. Commands are looked up on PATH when they are started and run on their
// own; the game never waits for them. Callable from any thread (the activity's alert timer
// calls it from its own).
class OutsideLauncher {
public:
    static void setEnabled(bool enabled);
    static bool enabled();
    // Whether this process has a display to show things on ($DISPLAY or $WAYLAND_DISPLAY).
    static bool haveDisplay();

    // False when disabled or when the command could not be started.
    static bool openPage(const std::string& address);
    static bool notify(const std::string& title, const std::string& text);

    // Starts argv[0] (searched on PATH) with the rest as its arguments and does not wait.
    // Children that have ended are collected on later calls and by reap().
    static bool start(const std::vector<std::string>& argv);
    static void reap();
};

} // namespace desktop
