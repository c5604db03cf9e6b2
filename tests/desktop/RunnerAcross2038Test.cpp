// Plays the real game through the desktop runner, headless and without Java, from seconds before
// the last second a 32-bit int holds (2038-01-19T03:14:07 UTC) on past it, and reads the stored
// times back from the store dump as a player's device would keep them.
#include "Options.h"
#include "Runner.h"
#include "app/AppDelegate.h"
#include "support/TimeZoneScope.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Stored {
    std::string type;
    std::string value;
};

// KEY<TAB>TYPE<TAB>VALUE lines of --dump-store.
std::map<std::string, Stored> parseDump(const std::string& dump) {
    std::map<std::string, Stored> out;
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        const auto tab1 = line.find('\t');
        const auto tab2 = line.find('\t', tab1 + 1);
        if (tab1 != std::string::npos && tab2 != std::string::npos) {
            out[line.substr(0, tab1)] = {line.substr(tab1 + 1, tab2 - tab1 - 1),
                                         line.substr(tab2 + 1)};
        }
    }
    return out;
}

std::int64_t whole(const std::map<std::string, Stored>& store, const std::string& key) {
    const auto it = store.find(key);
    EXPECT_NE(it, store.end()) << key << " is not stored";
    if (it == store.end()) {
        return 0;
    }
    EXPECT_EQ(it->second.type, "int") << key;
    return std::stoll(it->second.value);
}

class RunnerAcross2038Test : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hamcam-2038-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::setLogQuiet(true);
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        fs::remove_all(dir_);
    }

    // One launch of the game at `clock` (UTC) playing `script`; the store dump it leaves.
    std::map<std::string, Stored> play(const char* clock, const std::string& script) {
        const fs::path file = dir_ / "run.script";
        std::ofstream(file) << script;
        desktop::Options options;
        options.headless = true;
        options.noJava = true;
        options.dumpStore = true;
        options.seed = 7;
        options.scriptFile = file.string();
        options.storeFile = (dir_ / "store.sqlite").string();
        options.assetsDir = std::string(HAMCAM_SOURCE_DIR) + "/assets";
        bool ok = false;
        options.startClock = engine::clock::parseLocalDateTime(clock, &ok);
        EXPECT_TRUE(ok) << clock;
        std::ostringstream out;
        std::ostringstream err;
        desktop::RunContext context;
        context.out = &out;
        context.err = &err;
        AppDelegate app;
        EXPECT_EQ(desktop::runDesktop(options, app, context), desktop::kExitOk) << err.str();
        return parseDump(out.str());
    }

    static std::int64_t at(const char* clock) {
        return static_cast<std::int64_t>(engine::clock::parseLocalDateTime(clock));
    }

    hamcam::test::TimeZoneScope utc_{"UTC0"};
    fs::path dir_;
};

TEST_F(RunnerAcross2038Test, APlayerStaysInTheGameAcrossTheLast32BitSecondAndComesBackLater) {
    // 03:14:00: the first-start tutorial, a harvest that ends past 03:14:07, the camera's 30 s
    // wait across the boundary and a second harvest from it, then the background for two hours.
    const auto first = play("2038-01-19T03:14:00", "wait 3\n"
                                                   "tap 36 915\n"
                                                   "wait 1.5\n"
                                                   "tap 160 700\n"
                                                   "wait 3\n"
                                                   "tap 320 480\n"
                                                   "wait 31\n"
                                                   "tap 160 700\n"
                                                   "wait 3\n"
                                                   "tap 320 480\n"
                                                   "wait 1\n"
                                                   "background\n"
                                                   "advance 7200\n"
                                                   "foreground\n"
                                                   "wait 1\n");
    EXPECT_EQ(whole(first, "HamsterCatchNum"), 2) << "the camera reopened across the boundary";
    // Back on the home screen, it paid the two hours away from the background's stamp (past
    // 03:14:07; a wrapped one would have paid years) and moved the stamp on to its return.
    const std::int64_t left = whole(first, "PauseTime");
    EXPECT_GE(left, at("2038-01-19T05:14:00"));
    EXPECT_LE(left, at("2038-01-19T05:15:00"));
    EXPECT_EQ(first.count("HamsterNeglectNum_0"), 0u) << "90 minutes at level 1 gather nothing";
    const std::int64_t pointsBefore = whole(first, "HamsterPoint");
    EXPECT_GT(pointsBefore, 0);

    // Launched again in the noon fever hour of the next day: the home screen gathers a day and
    // a half of food (2 a kind at level 1) and the fever starts; the home button's badge opens
    // the idle harvest, whose receive and close buttons pay it out.
    const auto second = play("2038-01-20T12:00:00", "wait 10\n"
                                                    "tap 68 168\n"
                                                    "wait 2\n"
                                                    "tap 320 200\n"
                                                    "wait 2\n"
                                                    "tap 320 400\n"
                                                    "wait 2\n");
    // Paid up to the launch's first frame on the home screen, then stamped again as the run
    // closed (through the background, as a phone closes an app), 16 seconds in.
    EXPECT_GE(whole(second, "PauseTime"), at("2038-01-20T12:00:00"));
    EXPECT_LE(whole(second, "PauseTime"), at("2038-01-20T12:00:20"));
    const std::int64_t feverStart = whole(second, "FeverStartTime");
    EXPECT_GE(feverStart, at("2038-01-20T12:00:06")) << "counted from the eyecatch's end";
    EXPECT_LE(feverStart, at("2038-01-20T12:00:08"));
    EXPECT_EQ(whole(second, "HamsterNeglectNum_0"), 0) << "paid out";
    EXPECT_EQ(whole(second, "HamsterNeglectNum_1"), 0) << "paid out";
    const std::int64_t paid = whole(second, "HamsterPoint") - pointsBefore;
    // Four foods of at most a few dozen points each: a day and a half, not the cap of 50 a kind.
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 4 * 100);
}

} // namespace
