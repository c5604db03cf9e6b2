// The headless demo as `hamcam --headless` plays it with the game: each run starts from a fresh
// store of its own, so the first-time tutorial shows every time, and the player's save is never
// touched. The game's log goes to the demo's folder, not the terminal.
#include "Options.h"
#include "Runner.h"
#include "app/AppDelegate.h"

#include "engine/FileUtils.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

using hamcam::test::fileBytes;

namespace fs = std::filesystem;

class DemoRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hamcam-demo-run-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "runs");
        // The player's folder: where a window or a scripted run keeps the save and the log.
        engine::FileUtils::instance().setWritablePath((dir_ / "player").string());
    }
    void TearDown() override {
        engine::FileUtils::instance().setWritablePath("");
        fs::remove_all(dir_);
    }

    desktop::RunContext context(std::ostream& err) const {
        desktop::RunContext c = desktop::defaultRunContext();
        c.err = &err;
        c.out = &err;
        c.bridge = nullptr;
        c.demoParentDir = (dir_ / "runs").string();
        return c;
    }

    // Plays the demo once; returns the folder it said its screenshots are in.
    fs::path playDemo(std::string& err) {
        desktop::Options options;
        options.headless = true;
        options.noJava = true;
        std::ostringstream errors;
        AppDelegate app;
        EXPECT_EQ(desktop::runDesktop(options, app, context(errors)), desktop::kExitOk)
            << errors.str();
        err = errors.str();
        const std::string marker = "demo screenshots are in ";
        const auto at = err.find(marker);
        if (at == std::string::npos) {
            return {};
        }
        const auto end = err.find('\n', at);
        return err.substr(at + marker.size(), end - at - marker.size());
    }

    fs::path dir_;
};

TEST_F(DemoRun, EveryRunShowsTheTutorialFromAFreshStoreAndLeavesThePlayersSaveAlone) {
    // The player has a save in which the tutorial was seen long ago.
    const fs::path script = dir_ / "player.script";
    std::ofstream(script) << "set TutorialStart bool true\nframes 1\n";
    desktop::Options player;
    player.headless = true;
    player.noJava = true;
    player.scriptFile = script.string();
    std::ostringstream ignored;
    AppDelegate app;
    ASSERT_EQ(desktop::runDesktop(player, app, context(ignored)), desktop::kExitOk)
        << ignored.str();
    const fs::path save = dir_ / "player" / "settings.sqlite";
    ASSERT_TRUE(fs::exists(save));
    const std::string saveBefore = fileBytes(save);

    std::string firstErr;
    std::string secondErr;
    const fs::path first = playDemo(firstErr);
    const fs::path second = playDemo(secondErr);
    ASSERT_FALSE(first.empty()) << firstErr;
    ASSERT_FALSE(second.empty()) << secondErr;
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), dir_ / "runs");

    // The same tutorial page both times, and not the home screen behind it.
    const std::string tutorial1 = fileBytes(first / "demo-2-tutorial.png");
    const std::string tutorial2 = fileBytes(second / "demo-2-tutorial.png");
    ASSERT_FALSE(tutorial1.empty());
    EXPECT_EQ(tutorial1, tutorial2);
    EXPECT_NE(tutorial2, fileBytes(second / "demo-3-home.png"));

    EXPECT_EQ(fileBytes(save), saveBefore);
    EXPECT_TRUE(fs::exists(second / "settings.sqlite"));

    // A few lines of progress on the terminal; the game's own lines are in the demo's log.
    EXPECT_NE(secondErr.find("the game's log is in " + (second / "hamcam.log").string()),
              std::string::npos)
        << secondErr;
    EXPECT_LT(std::count(secondErr.begin(), secondErr.end(), '\n'), 12) << secondErr;
    EXPECT_GT(fileBytes(second / "hamcam.log").size(), 0u);
}

} // namespace
