// Runs the desktop runner headless end to end, the way `hamcam --headless --script` does, against
// a small application that records what reaches it.
#include "Runner.h"
#include "EmptySceneApplication.h"
#include "Options.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What the runs of a test leave behind for its assertions. The fixture owns it, while the
// application and the layer only refer to it, so it outlives the application that each run creates
// and destroys. Nothing clears it between runs: a second run in the same test appends to the
// lists.
struct Record {
    std::vector<std::string> touches; // "began 100,200 @frame"
    std::vector<std::time_t> backgroundAt;
    std::vector<std::time_t> foregroundAt;
    // Written once per launch, before the scene is built; it stays 0 when no launch gets that far.
    long seedAtLaunch = 0;
};

// The stream prints a whole coordinate without decimals, which is why the tests can compare with
// plain text such as "began 100,200".
std::string describe(const char* what, engine::Touch* touch) {
    std::ostringstream s;
    s << what << " " << touch->getLocation().x << "," << touch->getLocation().y;
    return s.str();
}

// Sits on top of the scene and turns each touch callback into text in the shared Record. It
// overrides no handler for cancelled touches, so a cancelled touch shows up as a "began" with no
// "ended" after it.
class RecordingLayer : public engine::Layer {
public:
    static RecordingLayer* create(Record* record) {
        return engine::createAutoreleased<RecordingLayer>(record);
    }
    bool init(Record* record) {
        // A failed base init returns before record_ is set and before touches are enabled.
        if (!Layer::init()) {
            return false;
        }
        record_ = record;
        setTouchEnabled(true);
        return true;
    }
    void onTouchesBegan(const std::vector<engine::Touch*>& touches) override {
        add("began", touches);
    }
    void onTouchesMoved(const std::vector<engine::Touch*>& touches) override {
        add("moved", touches);
    }
    void onTouchesEnded(const std::vector<engine::Touch*>& touches) override {
        add("ended", touches);
    }

private:
    // Adds one entry per touch, so two fingers in one callback give two entries with the same
    // frame number. The result looks like "began 100,200 @12"; the tests split it at the "@" to
    // check the kind and the frame apart from each other.
    void add(const char* what, const std::vector<engine::Touch*>& touches) {
        for (engine::Touch* t : touches) {
            record_->touches.push_back(
                describe(what, t) + " @" +
                std::to_string(engine::Director::instance().getTotalFrames()));
        }
    }
    // Not owned. It is null until init has run, and add uses it without a check, so init has to
    // succeed before touches arrive.
    Record* record_ = nullptr;
};

// Notes what the runner tells the application, then hands each call on to the base class, so the
// empty application underneath still behaves as usual.
class RecordingApplication : public desktop::EmptySceneApplication {
public:
    explicit RecordingApplication(Record& record) : record_(record) {}
    bool applicationDidFinishLaunching() override {
        // Recorded before the base class launches, so the seed is known even when that launch
        // fails. With the seed option at 1234 this is expected to yield 1234 whatever the clock
        // says.
        record_.seedAtLaunch = engine::random::bootSeed(engine::clock::now());
        if (!EmptySceneApplication::applicationDidFinishLaunching()) {
            return false;
        }
        // The same empty scene with a recorder of touches on top.
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(engine::LayerColor::create(kBackground));
        scene->addChild(RecordingLayer::create(&record_));
        // Takes the place of the scene the base class has set up. The recorder was added after the
        // colour layer, which puts it on top.
        engine::Director::instance().replaceScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        // The clock is read before the base class reacts, so the entry holds the time at which the
        // call arrived.
        record_.backgroundAt.push_back(engine::clock::now());
        EmptySceneApplication::applicationDidEnterBackground();
    }
    void applicationWillEnterForeground() override {
        record_.foregroundAt.push_back(engine::clock::now());
        EmptySceneApplication::applicationWillEnterForeground();
    }

private:
    Record& record_;
};

// Gives each test its own folder, options, captured output and Record. A test adjusts options_ or
// context_ first and then calls run, which uses them as they stand at that moment.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test name and the process id keep tests that run at the same time in separate
        // processes out of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("hamcam-runner-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id could hold a store, and its keys
        // would turn up in the dumps compared below.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        options_.headless = true;
        options_.storeFile = (dir_ / "store.sqlite").string();
        options_.assetsDir = (dir_ / "assets").string();
        // The folder is empty but has to exist, because an asset folder that is named in the
        // options and missing ends the run with a usage error.
        fs::create_directories(*options_.assetsDir);
        // Both streams keep growing over several runs in one test. A test that must look at the
        // last run alone empties err_ first with str("").
        context_.out = &out_;
        context_.err = &err_;
        context_.demoScript = (dir_ / "demo.script").string();
        context_.demoScreenshotDir = (dir_ / "demo-shots").string();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Writes the script to test.script, the name that error messages then quote with a line
    // number, and returns the runner's exit code. Each call makes a new application but keeps the
    // options, the store file and the Record, so a second call acts like a second launch on the
    // same device.
    int run(const std::string& script) {
        const fs::path file = dir_ / "test.script";
        // The temporary stream closes at the end of this statement, so the whole script is on disk
        // before the runner opens it.
        std::ofstream(file) << script;
        options_.scriptFile = file.string();
        RecordingApplication app(record_);
        return desktop::runDesktop(options_, app, context_);
    }

    fs::path dir_;
    desktop::Options options_;
    desktop::RunContext context_;
    std::ostringstream out_;
    std::ostringstream err_;
    Record record_;
};

// Width and height from a PNG's header chunk.
bool pngSize(const fs::path& file, unsigned& width, unsigned& height) {
    // Returns false for a missing, short or non-PNG file and leaves width and height untouched in
    // that case.
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) {
        return false;
    }
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, head)) {
        return false;
    }
    // PNG numbers are big-endian: the bytes 00 00 02 80 give 2 * 256 + 128 = 640. Each byte
    // becomes unsigned before the shift, since a byte of 128 or more shifted by 24 would not fit a
    // signed int.
    auto be32 = [&](int at) {
        return (unsigned(head[at]) << 24) | (unsigned(head[at + 1]) << 16) |
               (unsigned(head[at + 2]) << 8) | unsigned(head[at + 3]);
    };
    // The signature takes 8 bytes, the chunk's length 4 and its type 4, so the width starts at
    // byte 16 and the height at 20.
    width = be32(16);
    height = be32(20);
    return true;
}

TEST_F(RunnerTest, ScriptWritesScreenshotAndDumpsTheStore) {
    options_.dumpStore = true;
    // The "shots" folder is not created here, so the run has to make it before it can write the
    // picture.
    const fs::path shot = dir_ / "shots" / "first.png";
    const int code = run("# a short run\n"
                         "set B_FLAG bool true\n"
                         "set A_COUNT int 42\n"
                         "set C_NAME string two words\n"
                         "set D_RATE float 0.25\n"
                         "wait 0.1\n"
                         "screenshot " +
                         shot.string() + "\n");
    ASSERT_EQ(code, desktop::kExitOk) << err_.str();
    unsigned w = 0;
    unsigned h = 0;
    ASSERT_TRUE(pngSize(shot, w, h)) << "no PNG at " << shot;
    EXPECT_EQ(w, 640u);
    EXPECT_EQ(h, 960u);
    EXPECT_NE(err_.str().find("screenshot: " + shot.string()), std::string::npos) << err_.str();
    // The keys were set in the order B, A, C, D and come out sorted. The string value keeps its
    // space, so it takes the rest of the script line.
    EXPECT_EQ(out_.str(), "A_COUNT\tint\t42\n"
                          "B_FLAG\tbool\ttrue\n"
                          "C_NAME\tstring\ttwo words\n"
                          "D_RATE\tfloat\t0.25\n");
}

TEST_F(RunnerTest, StoreOutlivesTheRun) {
    ASSERT_EQ(run("set KEPT int 7\n"), desktop::kExitOk) << err_.str();
    // Turned on only for the second run, so out_ holds that run's dump alone and KEPT can only
    // have come from the store file.
    options_.dumpStore = true;
    ASSERT_EQ(run("frames 1\n"), desktop::kExitOk) << err_.str();
    EXPECT_EQ(out_.str(), "KEPT\tint\t7\n");
}

TEST_F(RunnerTest, TapsAndDragsArriveAsTouchesInDesignPoints) {
    ASSERT_EQ(run("frames 2\n"
                  "tap 100 200\n"
                  "drag 10 20 40 80 0.05\n"),
              desktop::kExitOk)
        << err_.str();
    std::vector<std::string> kinds;
    // The frame stamp is cut off, so this comparison covers the order and the positions and not
    // the timing.
    for (const std::string& t : record_.touches) {
        kinds.push_back(t.substr(0, t.find(" @")));
    }
    // The drag goes 30 across and 60 down in three moves, so each move adds 10 and 20: from 10,20
    // to 20,40, then 30,60, then 40,80. The release repeats the last position.
    EXPECT_EQ(kinds, (std::vector<std::string>{"began 100,200", "ended 100,200", "began 10,20",
                                               "moved 20,40", "moved 30,60", "moved 40,80",
                                               "ended 40,80"}));
    // A tap's press and release lie one frame apart.
    ASSERT_GE(record_.touches.size(), 2u);
    auto frameOf = [](const std::string& t) { return std::stoul(t.substr(t.find('@') + 1)); };
    EXPECT_EQ(frameOf(record_.touches[1]) - frameOf(record_.touches[0]), 1u);
}

TEST_F(RunnerTest, BackgroundAndForegroundReachTheApplicationOncePerChange) {
    ASSERT_EQ(run("clock 2024-03-01T11:00:00\n"
                  "wait 2\n"
                  "background\n"
                  "background\n"
                  "advance 3600\n"
                  "foreground\n"
                  "foreground\n"),
              desktop::kExitOk)
        << err_.str();
    // Once per change, and once more as the run closes, as a phone sends a closing app to the
    // background first.
    ASSERT_EQ(record_.backgroundAt.size(), 2u);
    // Closing the run adds a background call but no further foreground call.
    ASSERT_EQ(record_.foregroundAt.size(), 1u);
    // The wall clock moved with the two seconds of frames, then by the advance alone.
    const std::time_t start = engine::clock::parseLocalDateTime("2024-03-01T11:00:00");
    // The first call comes at 11:00:02 and the return at 12:00:02. No frames run after that, so
    // the closing call carries the same time as the return.
    EXPECT_EQ(record_.backgroundAt[0], start + 2);
    EXPECT_EQ(record_.foregroundAt[0], start + 2 + 3600);
    EXPECT_EQ(record_.backgroundAt[1], start + 2 + 3600);
}

TEST_F(RunnerTest, TouchDownWhenGoingToTheBackgroundIsCancelled) {
    ASSERT_EQ(run("frames 2\n"
                  "press 50 50\n"
                  "frames 1\n"
                  "background\n"
                  "foreground\n"
                  "release 50 50\n"
                  "frames 1\n"),
              desktop::kExitOk)
        << err_.str();
    // The release after the return must not arrive as an "ended", because its touch was already
    // given up on the way to the background.
    ASSERT_EQ(record_.touches.size(), 1u);
    // The first 11 characters are exactly "began 50,50"; the frame stamp follows them.
    EXPECT_EQ(record_.touches[0].substr(0, 11), "began 50,50");
}

TEST_F(RunnerTest, StartClockAndSeedOptionsReachTheGame) {
    options_.seed = 1234;
    options_.startClock = engine::clock::parseLocalDateTime("2023-12-31T20:00:00");
    ASSERT_EQ(run("wait 1\nbackground\n"), desktop::kExitOk) << err_.str();
    EXPECT_EQ(record_.seedAtLaunch, 1234);
    // The script ends in the background already, so closing the run sends no second call.
    ASSERT_EQ(record_.backgroundAt.size(), 1u);
    EXPECT_EQ(record_.backgroundAt[0], *options_.startClock + 1);
    // Nothing of the run stays behind in the process.
    EXPECT_FALSE(engine::random::seedOverride());
    // The seed override and the fake clock belong to the whole process, so leftovers would reach
    // the tests that run after this one.
    EXPECT_FALSE(engine::clock::isFake());
}

TEST_F(RunnerTest, BadLineStopsBeforeAnythingRuns) {
    options_.dumpStore = true;
    // The fault is in the third line, yet the two good lines before it must have no effect: the
    // script is checked as a whole before the launch.
    const int code = run("set EARLY int 1\nwait 1\ntap 10\n");
    EXPECT_EQ(code, desktop::kExitUsage);
    EXPECT_NE(err_.str().find("test.script:3: tap: missing Y (tap X Y)"), std::string::npos)
        << err_.str();
    EXPECT_TRUE(record_.touches.empty());
    EXPECT_EQ(out_.str(), ""); // not even the first line's set ran
}

TEST_F(RunnerTest, QuitEndsTheScriptEarly) {
    options_.dumpStore = true;
    // Quitting counts as a normal end, so the exit code is still kExitOk and the store is still
    // dumped.
    ASSERT_EQ(run("set BEFORE int 1\nquit\nset AFTER int 2\n"), desktop::kExitOk) << err_.str();
    EXPECT_EQ(out_.str(), "BEFORE\tint\t1\n");
}

TEST_F(RunnerTest, UnwritableScreenshotFailsWithTheLine) {
    // A regular file stands where the screenshot's folder would be. That makes the write fail for
    // any user, whereas a folder without write permission would not stop root.
    const fs::path blocker = dir_ / "file";
    std::ofstream(blocker) << "x";
    const int code = run("wait 0.1\nscreenshot " + (blocker / "shot.png").string() + "\n");
    // The script itself is valid and fails while running, hence kExitFailed and not the kExitUsage
    // of a malformed line.
    EXPECT_EQ(code, desktop::kExitFailed);
    EXPECT_NE(err_.str().find("test.script:2: screenshot: cannot write"), std::string::npos)
        << err_.str();
}

TEST_F(RunnerTest, HeadlessWithoutScriptPlaysTheDemoAndSaysWhereTheShotsAre) {
    std::ofstream(context_.demoScript) << "wait 0.1\nscreenshot demo.png\n";
    // The helper run is not used here, because it would set scriptFile and the demo is played only
    // without one.
    RecordingApplication app(record_);
    ASSERT_EQ(desktop::runDesktop(options_, app, context_), desktop::kExitOk) << err_.str();
    EXPECT_TRUE(fs::exists(fs::path(context_.demoScreenshotDir) / "demo.png"));
    EXPECT_NE(err_.str().find("demo screenshots are in " + context_.demoScreenshotDir),
              std::string::npos)
        << err_.str();
}

TEST_F(RunnerTest, MissingAssetFolderIsAnError) {
    // This folder is named in the options, which makes its absence an error. The next test leaves
    // the option unset, and there a missing default folder only leads to a log line.
    options_.assetsDir = (dir_ / "nope").string();
    EXPECT_EQ(run("frames 1\n"), desktop::kExitUsage);
    EXPECT_NE(err_.str().find("--assets: " + *options_.assetsDir + " is not a folder"),
              std::string::npos);
}

TEST_F(RunnerTest, GameLogGoesToItsFileUnlessTheTerminalIsAskedFor) {
    // A missing default asset folder is one line of the game's log.
    options_.assetsDir.reset();
    context_.defaultAssetsDir = (dir_ / "no-assets").string();
    const fs::path defaultLog = dir_ / "default.log";
    context_.defaultLogFile = defaultLog.string();
    struct Case {
        const char* label;
        std::optional<std::string> logOption;
        bool verbose;
        bool inFile;
        bool onTerminal;
    };
    // By default the log goes to the file alone, "-" sends it to the terminal alone, and verbose
    // sends it to both.
    for (const Case& c : {Case{"default", std::nullopt, false, true, false},
                          Case{"--log -", "-", false, false, true},
                          Case{"--verbose", std::nullopt, true, true, true}}) {
        // Without this and the emptied err_, text from the case before could satisfy the checks of
        // this one.
        fs::remove(defaultLog);
        err_.str("");
        options_.logFile = c.logOption;
        options_.verbose = c.verbose;
        ::testing::internal::CaptureStderr();
        const int code = run("frames 1\n");
        // The game's log reaches the terminal through the process's stderr, while the runner's own
        // messages go to err_. The capture ends before the first assertion, so a failing case does
        // not leave stderr redirected.
        const std::string terminal = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(code, desktop::kExitOk) << c.label << "\n" << err_.str();
        // With "-" there is no file to open; the read then gives an empty string, which counts as
        // not logged.
        std::ifstream in(defaultLog);
        const std::string file((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        EXPECT_EQ(file.find("asset folder") != std::string::npos, c.inFile) << c.label;
        EXPECT_EQ(terminal.find("asset folder") != std::string::npos, c.onTerminal) << c.label;
        EXPECT_EQ(err_.str().find("the game's log is in " + defaultLog.string()) !=
                      std::string::npos,
                  c.inFile)
            << c.label << "\n"
            << err_.str();
        EXPECT_FALSE(engine::logQuiet()) << c.label; // the run leaves the log as it found it
    }
}

TEST(DumpLineTest, KeepsEveryEntryOnOneLine) {
    // Tab, newline and carriage return would break the one-line, tab-separated form, so they are
    // written as a backslash and a letter. The backslash is doubled, which keeps a literal
    // backslash followed by "t" distinct from an escaped tab.
    EXPECT_EQ(desktop::dumpLine("K", "string", "a\tb\nc\\d\r"), "K\tstring\ta\\tb\\nc\\\\d\\r");
    EXPECT_EQ(desktop::dumpLine("N", "int", "-3"), "N\tint\t-3");
}

} // namespace
