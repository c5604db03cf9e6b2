// The runner with the game and the Java side, the way `hamcam --headless --store NEW
// --bridge-log LOG --dump-store --script S` runs it.
#include "JavaBridgeHost.h"
#include "Options.h"
#include "Runner.h"
#include "app/AppDelegate.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Splits at newlines and drops them. A closing newline adds no empty line, so "a\nb\n" gives two
// entries, and an empty text gives none.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Compares whole lines, so a stored value of 10 does not pass for an expected 1.
bool has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Runs the real game on a store that does not exist yet, as a first launch would, with the store
// dump caught in out_ and the logs in a temporary folder. The tests call run() once and then look
// at what it left behind.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hamcam-bridge-run-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        options_.headless = true;
        options_.storeFile = (dir_ / "new.sqlite").string();
        // The game's real assets are read from the source tree; the files named in the other
        // options stay in the temporary folder.
        options_.assetsDir = std::string(HAMCAM_SOURCE_DIR) + "/assets";
        options_.bridgeLogFile = (dir_ / "bridge.log").string();
        options_.dumpStore = true;
        options_.logFile = (dir_ / "game.log").string();
        const fs::path script = dir_ / "start.script";
        // The logo shows for a second, then fades to the home screen.
        std::ofstream(script) << "wait 3\nquit\n";
        options_.scriptFile = script.string();
        context_.out = &out_;
        context_.err = &err_;
        context_.bridge = &java_;
        engine::setLogQuiet(true);
    }
    void TearDown() override {
        // The log settings belong to the process, not to the fixture, so they are changed back for
        // the tests that follow.
        engine::setLogQuiet(false);
        engine::setLogFile("");
        fs::remove_all(dir_);
    }

    int run() {
        AppDelegate app;
        return desktop::runDesktop(options_, app, context_);
    }
    // A file that does not exist reads as no lines, so its absence shows up in the caller's checks
    // on the content.
    std::vector<std::string> file(const char* name) const {
        std::ifstream in(dir_ / name);
        std::stringstream text;
        text << in.rdbuf();
        return linesOf(text.str());
    }
    // Reads the dump in out_, so it must follow run(). Each dumped line is key, type and value
    // separated by tabs. Both tests share it because the store must come out the same with and
    // without Java.
    void expectFirstLaunchStore() const {
        const std::vector<std::string> dump = linesOf(out_.str());
        for (const char* line :
             {"MyVersionInfo\tint\t100", "HamsterOpenNum\tint\t2", "OpenCameraNum\tint\t2",
              "HamsterLevel_0\tint\t1", "HamsterLevel_4\tint\t1", "StarSize\tfloat\t0.1",
              "CameraInHamster_5\tint\t-999", "Sound\tbool\ttrue", "PushObserver\tbool\ttrue",
              // The first-launch 4, counted once as the home screen is entered.
              "InterstitialCount\tint\t5"}) {
            EXPECT_TRUE(has(dump, line)) << line << "\n" << out_.str();
        }
        // The home screen has drawn a hamster kind for the first open camera.
        EXPECT_TRUE(std::any_of(dump.begin(), dump.end(), [](const std::string& l) {
            return l.size() == std::string("CameraInHamster_0\tint\t0").size() &&
                   l.rfind("CameraInHamster_0\tint\t", 0) == 0 && l.back() >= '0' &&
                   l.back() <= '4';
        })) << out_.str();
        // The value depends on when the test runs, so the key and its type are all that is
        // compared.
        EXPECT_TRUE(std::any_of(dump.begin(), dump.end(), [](const std::string& l) {
            return l.rfind("PauseTime\tint\t", 0) == 0;
        }));
        EXPECT_FALSE(std::any_of(dump.begin(), dump.end(), [](const std::string& l) {
            return l.rfind("StarOpen_", 0) == 0; // written false on an absent key: stays absent
        }));
    }

    fs::path dir_;
    desktop::Options options_;
    desktop::RunContext context_;
    desktop::JavaBridgeHost java_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(GameRun, AFirstLaunchSetsUpTheStoreAndReportsTheScreens) {
    // Asked here and not in SetUp, so that the test without Java still runs in such a build.
    if (!desktop::JavaVm::available()) {
        GTEST_SKIP() << "no Java VM in a build with AddressSanitizer";
    }
    ASSERT_EQ(run(), desktop::kExitOk) << err_.str();
    expectFirstLaunchStore();
    const std::vector<std::string> bridge = file("bridge.log");
    // Must stop the test when it fails, since begin() + 4 below would otherwise run past the end
    // of a shorter log.
    ASSERT_GE(bridge.size(), 4u) << err_.str();
    // Launch cancels any alert and asks for a movie, then each screen reports itself.
    EXPECT_EQ(
        std::vector<std::string>(bridge.begin(), bridge.begin() + 4),
        (std::vector<std::string>{"stopLocalAlert", "createMovieReward",
                                  "sendView\tLogoScene(Android)", "sendView\tGameScene(Android)"}));
}

TEST_F(GameRun, WithoutJavaEveryCallOnlyLogsItsFailure) {
    // The bridge is still handed over in context_; this option alone keeps the run from using it.
    options_.noJava = true;
    ASSERT_EQ(run(), desktop::kExitOk) << err_.str();
    expectFirstLaunchStore();
    EXPECT_FALSE(fs::exists(dir_ / "bridge.log"));
    // The failures are looked for in the log file, which must receive them even though SetUp made
    // the log quiet.
    const std::vector<std::string> log = file("game.log");
    // Counts lines equal to the whole message; the two literals join into one string.
    const auto failures = std::count(log.begin(), log.end(),
                                     "NativeCodeLauncher: Failed to get the environment using "
                                     "AttachCurrentThread()");
    // At least launch's two calls and the two screens' views.
    EXPECT_GE(failures, 4) << failures;
}

} // namespace
