// Pages, web shares and due alerts leave the game only in a window session. Stand-ins for the
// browser and notification commands on PATH record every start, so a run that would open
// something on the player's desktop is caught without opening it.
#include "OutsideLauncher.h"
#include "JavaBridgeHost.h"
#include "Options.h"
#include "Overlay.h"
#include "Runner.h"
#include "app/AppDelegate.h"

#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeLauncherJNI.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

class OutsideCommands : public ::testing::Test {
protected:
    void SetUp() override {
        if (!desktop::JavaVm::available()) {
            GTEST_SKIP() << "no Java VM in a build with AddressSanitizer";
        }
        engine::setLogQuiet(true);
        bridge::setActivityClassPath("");
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("hamcam-outside-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "bin");
        record_ = dir_ / "started.txt";
        for (const char* command : {"xdg-open", "notify-send"}) {
            const fs::path stub = dir_ / "bin" / command;
            // One line per start, written at once: the command's name and its arguments, tab
            // separated. Stand-ins run side by side, so the lines may come in any order.
            std::ofstream(stub) << "#!/bin/sh\nIFS=$(printf '\\t')\nprintf '%s\\n' \"" << command
                                << "$IFS$*\" >> '" << record_.string() << "'\n";
            ::chmod(stub.c_str(), 0755);
        }
        const char* path = std::getenv("PATH");
        oldPath_ = path != nullptr ? path : "";
        const std::string stubbed = (dir_ / "bin").string() + ":" + oldPath_;
        ::setenv("PATH", stubbed.c_str(), 1);
        options_.headless = true;
        options_.bridgeLogFile = (dir_ / "bridge.log").string();
    }
    void TearDown() override {
        java_.stop();
        if (!oldPath_.empty()) {
            ::setenv("PATH", oldPath_.c_str(), 1);
        }
        desktop::OutsideLauncher::reap();
        engine::clock::useSystemClock();
        engine::setLogQuiet(false);
        fs::remove_all(dir_);
    }

    // The starts recorded so far, sorted.
    std::vector<std::string> started() const {
        std::vector<std::string> lines;
        std::ifstream in(record_);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    // Waits (up to a few seconds) for the stand-ins to have recorded the starts of `want`, since
    // they run on their own; returns what they recorded.
    std::vector<std::string> waitFor(std::vector<std::string> want) const {
        std::sort(want.begin(), want.end());
        for (int i = 0; i < 100 && started() != want; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return started();
    }
    static std::vector<std::string> sorted(std::vector<std::string> lines) {
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    static void sleepSeconds(double seconds) {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    // Every call of the activity that hands something to the desktop.
    static void callEveryOutsideMethod() {
        NativeCodeLauncher::viewWebpage("https://example.org/hamcam");
        NativeCodeLauncher::openTweetDialog("ハム 3 ひき & more", "/tmp/shot.png");
        NativeCodeLauncher::openLineDialog("", "/tmp/shot.png");
        NativeCodeLauncher::setLocalAlert("フィーバータイム中!!!", 0);
    }

    fs::path dir_;
    fs::path record_;
    std::string oldPath_;
    desktop::Options options_;
    desktop::JavaBridgeHost java_;
};

TEST_F(OutsideCommands, AHeadlessRunOfTheGameStartsNoCommand) {
    const fs::path script = dir_ / "review.script";
    // Tutorial closed, then the option screen's review button, then a trip to the background,
    // which schedules the fever alert.
    std::ofstream(script)
        << "wait 3\ntap 36 915\nwait 1.5\ntap 580 930\nwait 1.5\n"
           "tap 170 380\nwait 1\nbackground\nwait 1\nforeground\nwait 0.5\nquit\n";
    options_.scriptFile = script.string();
    // An afternoon far from fever time, whose home screen would not let the option button act.
    std::tm afternoon{};
    afternoon.tm_year = 2026 - 1900;
    afternoon.tm_mon = 5;
    afternoon.tm_mday = 1;
    afternoon.tm_hour = 15;
    afternoon.tm_isdst = -1;
    options_.startClock = std::mktime(&afternoon);
    options_.storeFile = (dir_ / "store.sqlite").string();
    options_.assetsDir = std::string(HAMCAM_SOURCE_DIR) + "/assets";
    options_.logFile = (dir_ / "game.log").string();
    std::ostringstream out;
    std::ostringstream err;
    desktop::RunContext context;
    context.out = &out;
    context.err = &err;
    context.bridge = &java_;
    AppDelegate app;
    ASSERT_EQ(desktop::runDesktop(options_, app, context), desktop::kExitOk) << err.str();
    engine::setLogFile("");

    std::ifstream log(dir_ / "bridge.log");
    std::stringstream calls;
    calls << log.rdbuf();
    // The run did ask for the page and the alert; neither left the game.
    ASSERT_NE(calls.str().find("\nviewWebpage\t"), std::string::npos) << calls.str();
    ASSERT_NE(calls.str().find("\nsetLocalAlert\t"), std::string::npos) << calls.str();
    sleepSeconds(0.3);
    EXPECT_TRUE(started().empty());
}

TEST_F(OutsideCommands, HeadlessTheActivityOnlyRecordsItsPagesSharesAndAlerts) {
    std::string error;
    ASSERT_TRUE(java_.start(options_, error)) << error;
    ASSERT_FALSE(desktop::OutsideLauncher::enabled());
    callEveryOutsideMethod();
    sleepSeconds(0.5);
    EXPECT_TRUE(started().empty());
}

TEST_F(OutsideCommands, InAWindowSessionPagesSharesAndADueAlertReachTheDesktop) {
    std::string error;
    ASSERT_TRUE(java_.start(options_, error)) << error;
    // What a window on a display turns on.
    desktop::OutsideLauncher::setEnabled(true);
    callEveryOutsideMethod();
    // The share text is encoded whole, Japanese, spaces and '&' included.
    const std::vector<std::string> want = {
        "xdg-open\thttps://example.org/hamcam",
        "xdg-open\thttps://twitter.com/intent/tweet?text="
        "%E3%83%8F%E3%83%A0%203%20%E3%81%B2%E3%81%8D%20%26%20more",
        "xdg-open\thttps://line.me/R/share?text=",
        "notify-send\t--app-name=hamcam\thamcam\tフィーバータイム中!!!",
    };
    EXPECT_EQ(waitFor(want), sorted(want));
}

TEST_F(OutsideCommands, ARowOfTheAppsListOpensItsOwnPage) {
    using Phase = engine::Host::Phase;
    std::string error;
    ASSERT_TRUE(java_.start(options_, error)) << error;
    desktop::OutsideLauncher::setEnabled(true);
    desktop::Overlay& overlay = java_.overlay();
    const std::vector<desktop::Overlay::Page>& pages = overlay.pages();
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].address, "file://" HAMCAM_BINARY_DIR "/pages/about.html");
    overlay.showApps();
    const struct {
        engine::Vec2 from;
        engine::Vec2 to;
    } touches[] = {
        {{320, 800}, {330, 790}}, // the first row, moved a little within it
        {{320, 800}, {320, 670}}, // dragged from the first row onto the second: opens nothing
        {{320, 680}, {320, 680}}, // the second row
        {{320, 300}, {320, 300}}, // below the rows
        {{10, 800}, {10, 800}},   // beside the first row
    };
    for (const auto& t : touches) {
        EXPECT_TRUE(overlay.filterTouch(Phase::Began, 3, t.from));
        EXPECT_TRUE(overlay.filterTouch(Phase::Moved, 3, t.to));
        EXPECT_TRUE(overlay.filterTouch(Phase::Ended, 3, t.to));
    }
    const std::vector<std::string> want = {"xdg-open\t" + pages[0].address,
                                           "xdg-open\t" + pages[1].address};
    EXPECT_EQ(waitFor(want), sorted(want));
    EXPECT_EQ(overlay.card(), desktop::Overlay::Card::Apps);
}

TEST_F(OutsideCommands, AnAlertStoppedBeforeItIsDueNeverShows) {
    std::string error;
    ASSERT_TRUE(java_.start(options_, error)) << error;
    desktop::OutsideLauncher::setEnabled(true);
    NativeCodeLauncher::setLocalAlert("フィーバータイム中!!!", 1);
    // The return to the foreground drops it.
    NativeCodeLauncher::stopLocalAlert();
    // A later alert replaces the one before: only the second shows.
    NativeCodeLauncher::setLocalAlert("first", 1);
    NativeCodeLauncher::setLocalAlert("second", 1);
    const std::vector<std::string> want = {"notify-send\t--app-name=hamcam\thamcam\tsecond"};
    EXPECT_EQ(waitFor(want), want);
    sleepSeconds(0.5);
    EXPECT_EQ(started(), want);
}

TEST_F(OutsideCommands, AnotherRunIsHeadlessAgainAndDropsTheAlertOfTheRunBefore) {
    std::string error;
    ASSERT_TRUE(java_.start(options_, error)) << error;
    desktop::OutsideLauncher::setEnabled(true);
    NativeCodeLauncher::setLocalAlert("フィーバータイム中!!!", 1);
    java_.stop();
    ASSERT_TRUE(java_.start(options_, error)) << error;
    EXPECT_FALSE(desktop::OutsideLauncher::enabled());
    NativeCodeLauncher::viewWebpage("https://example.org/hamcam");
    sleepSeconds(0.3);
    EXPECT_TRUE(started().empty());
    // Even a window session now does not see the old run's alert.
    desktop::OutsideLauncher::setEnabled(true);
    sleepSeconds(1.5);
    EXPECT_TRUE(started().empty());
}

} // namespace
