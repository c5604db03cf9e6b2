// Pages, web shares and due alerts leave the game only in a window session. Stand-ins for the
// browser and notification commands on PATH record every start, so a run that would open
// something on the player's desktop is caught without opening it.
#include "OutsideLauncher.h"
#include "JavaBridgeHost.h"
#include "Options.h"
#include "Runner.h"
#include "app/AppDelegate.h"

#include "bridge/NativeCodeLauncher.h"
#include "bridge/NativeCodeLauncherJNI.h"

#include "engine/Clock.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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
            // One line per start: the command's name, then each argument on a line of its own.
            std::ofstream(stub) << "#!/bin/sh\n{ echo \"" << command << "\"; for a in \"$@\"; do "
                                << "echo \"  $a\"; done; } >> '" << record_.string() << "'\n";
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

    std::string started() const {
        std::ifstream in(record_);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Waits (up to a few seconds) for the stand-ins to have written `want`, since they run on
    // their own; returns what they wrote.
    std::string waitFor(const std::string& want) const {
        for (int i = 0; i < 100 && started() != want; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return started();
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
    EXPECT_EQ(started(), "");
}

TEST_F(OutsideCommands, HeadlessTheActivityOnlyRecordsItsPagesSharesAndAlerts) {
    std::string error;
    ASSERT_TRUE(java_.start(options_, error)) << error;
    ASSERT_FALSE(desktop::OutsideLauncher::enabled());
    callEveryOutsideMethod();
    sleepSeconds(0.5);
    EXPECT_EQ(started(), "");
}

TEST_F(OutsideCommands, InAWindowSessionPagesSharesAndADueAlertReachTheDesktop) {
    std::string error;
    ASSERT_TRUE(java_.start(options_, error)) << error;
    // What a window on a display turns on.
    desktop::OutsideLauncher::setEnabled(true);
    callEveryOutsideMethod();
    // The alert comes from the activity's timer, so it is looked for last.
    const std::string want =
        "xdg-open\n  https://example.org/hamcam\n"
        "xdg-open\n  https://twitter.com/intent/tweet?text="
        "%E3%83%8F%E3%83%A0%203%20%E3%81%B2%E3%81%8D%20%26%20more\n"
        "xdg-open\n  https://line.me/R/share?text=\n"
        "notify-send\n  --app-name=hamcam\n  hamcam\n  フィーバータイム中!!!\n";
    EXPECT_EQ(waitFor(want), want);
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
    const std::string want = "notify-send\n  --app-name=hamcam\n  hamcam\n  second\n";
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
    EXPECT_EQ(started(), "");
    // Even a window session now does not see the old run's alert.
    desktop::OutsideLauncher::setEnabled(true);
    sleepSeconds(1.5);
    EXPECT_EQ(started(), "");
}

} // namespace
