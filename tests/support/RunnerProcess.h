#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hamcam::test {

// How one run of the desktop runner is started. Every run is headless unless it asks for a
// window, writes the game's log
// into the scratch folder, has its writable folder there too (XDG_DATA_HOME) and dumps the store
// at exit.
struct RunnerOptions {
    // --assets; none: the source tree's.
    std::optional<std::filesystem::path> assets;
    // File name of the store in the scratch folder; runs that share it play on one save.
    std::string store = "store.sqlite";
    // --clock; none: the real time.
    std::optional<std::string> clock;
    // --seed; none: the runner seeds from the clock.
    std::optional<long> seed;
    // --lang; Japanese unless a test asks, so that the machine's locale never decides what a
    // test sees. None: the runner follows the locale.
    std::optional<std::string> language = "ja";
    // With the Java stand-in and --bridge-log into the scratch folder; otherwise --no-java.
    bool bridgeLog = false;
    // In a window on the display DISPLAY names (start one with openVirtualWindow) instead of
    // headless: the window's own start-up order, real-time frames.
    bool window = false;
    // Further options, one argument each.
    std::vector<std::string> extra;
};

// What one run left behind.
struct RunnerRun {
    int exitCode = -1;                        // -1 when the runner did not end by itself
    std::map<std::string, std::string> store; // --dump-store: key -> value
    std::map<std::string, std::string> types; // key -> "int", "float", "bool" or "string"
    std::vector<std::string> bridgeLog;       // one call into the activity a line
    std::vector<std::string> gameLog;         // the game's own log
    std::string err;                          // the runner's stderr
    std::string command;                      // the argument list, for failure messages

    // "type<TAB>value" of a dumped key, or "" when it is not stored.
    std::string typed(const std::string& key) const;
    // Whether a line of the game's log contains `text`.
    bool logged(const std::string& text) const;
    // The lines of the game's log that say a picture, sheet or frame was missing and drawn as
    // the placeholder (the texture cache logs each missing name once).
    std::vector<std::string> missingPictures() const;
};

// Base of the tests that start the real runner binary (build/desktop/hamcam) as a separate
// process on a script: skips the test when the binary has not been built, and gives every test a
// scratch folder of its own that is removed afterwards. A fixture that overrides SetUp calls this
// one first and returns when IsSkipped().
class RunnerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static std::filesystem::path runnerBinary();
    const std::filesystem::path& scratch() const { return scratch_; }
    // The game's writable folder in every run of this test (the save's folder, the shared
    // screenshot).
    std::filesystem::path writableFolder() const { return scratch_ / "data" / "hamcam"; }

    // Writes `script` into the scratch folder and plays it (none when empty); blocks until the
    // runner exits. Each call gets its own script, output and bridge-log files.
    RunnerRun runRunner(const std::string& script, const RunnerOptions& options = {});

    // Where a screenshot named `name` (with its extension) is written: $HAMCAM_SCREENSHOT_DIR
    // when set, to keep the pictures for a look, else the scratch folder.
    std::string shotPath(const std::string& name) const;

private:
    std::filesystem::path scratch_;
    int runs_ = 0;
};

} // namespace hamcam::test
