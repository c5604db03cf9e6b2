#pragma once

namespace engine {

// The game's side of the process lifecycle. The host calls these on the main thread: once when
// the engine is ready, and each time the app leaves or returns to the foreground.
class Application {
public:
    virtual ~Application();

    // Sets up the game and runs its first scene. Returning false ends the run at once.
    virtual bool applicationDidFinishLaunching() = 0;
    // The app was hidden (minimised, focus lost, another activity on top).
    virtual void applicationDidEnterBackground() = 0;
    // The app is visible again after applicationDidEnterBackground().
    virtual void applicationWillEnterForeground() = 0;
};

} // namespace engine
