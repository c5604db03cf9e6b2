#pragma once

#include "Options.h"

#include <iostream>
#include <ostream>
#include <string>

namespace engine {
class Application;
class Host;
} // namespace engine

namespace desktop {

// The Java side of the platform bridge, started before the game launches and stopped after the
// last frame. Whoever embeds a JVM implements it; the runner works without one.
class BridgeHost {
public:
    virtual ~BridgeHost();
    // False, with `error` saying why, when the Java side cannot start; the run then stops.
    virtual bool start(const Options& options, std::string& error) = 0;
    // The host the game is about to launch on, for what the Java side shows above the game.
    virtual void attach(engine::Host& host) { (void)host; }
    virtual void stop() = 0;
};

// Where a run reads its defaults and writes its reports. The defaults suit the `hamcam`
// executable; tests point them elsewhere.
struct RunContext {
    std::ostream* out = &std::cout; // --dump-store
    std::ostream* err = &std::cerr; // errors, screenshot reports
    BridgeHost* bridge = nullptr;   // not used with --no-java
    std::string defaultAssetsDir;   // used when --assets is not given
    // Without --log the game's log goes to this file (the demo's to its own folder), and not to
    // the terminal unless --verbose; empty sends it to the terminal.
    std::string defaultLogFile;
    std::string demoScript; // headless without --script runs this
    std::string windowIcon; // the window's icon (PNG), "" for none
    // The demo's folder (screenshots, and its store and log unless given) when set; else each
    // demo run makes a new "hamcam-demo-XXXXXX" folder in demoParentDir (empty: the temporary
    // directory), so that it starts from a fresh store and never touches the player's.
    std::string demoScreenshotDir;
    std::string demoParentDir;
};

// The context of the `hamcam` executable: the assets and demo script of DataPlaces (the install's,
// or the source tree's in a build tree), the log in the writable folder.
RunContext defaultRunContext();

// Exit codes of a run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1; // the game or a command failed while running
inline constexpr int kExitUsage = 2;  // bad option, bad script line, missing file

// Runs the game as the options say: sets up logging, assets, the settings store, the seed and
// the clock, starts the host, launches the app, plays the script or the window, then shuts down
// and (with --dump-store) prints every stored key. Returns the process exit code.
int runDesktop(const Options& options, engine::Application& app,
               const RunContext& context = defaultRunContext());

// One stored entry as --dump-store prints it: KEY<TAB>TYPE<TAB>VALUE, with backslash, tab,
// newline and carriage return in the value written as \\, \t, \n and \r so that every key stays
// on one line.
std::string dumpLine(const std::string& key, const char* type, const std::string& value);

} // namespace desktop
