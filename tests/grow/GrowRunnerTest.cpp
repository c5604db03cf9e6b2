// The desktop runner played from a fresh store as a player would: close the help, get points,
// open the grow screen through the common bar and hold the level-up button.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace hamcam::test {
namespace {

namespace fs = std::filesystem;

struct HoldRun {
    const char* name;
    // Script lines after the grow screen has opened with 5000 points.
    const char* hold;
    int exp;
    int level;
};

class GrowRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        runner_ = fs::path(HAMCAM_BINARY_DIR) / "desktop" / "hamcam";
        if (!fs::exists(runner_)) {
            GTEST_SKIP() << "no runner at " << runner_;
        }
        dir_ = fs::temp_directory_path() / ("hamcam-grow-run-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Plays the script on a fresh store; the dumped store as key -> value text.
    std::map<std::string, std::string> play(const std::string& name, const std::string& hold) {
        const fs::path script = dir_ / (name + ".txt");
        const fs::path store = dir_ / (name + ".db");
        std::ofstream(script) << "wait 3\n"
                                 "# the help opens over the first home screen: close it\n"
                                 "tap 45 890\n"
                                 "wait 1.5\n"
                                 "set HamsterPoint int 5000\n"
                                 "# the grow button of the common bar\n"
                                 "tap 236 170\n"
                                 "wait 2\n"
                              << hold;
        const std::string command = runner_.string() +
                                    // A morning outside the fever hours, so that no fever
                                    // banner covers the screen whatever time the test runs at.
                                    " --headless --no-java --clock 2024-04-01T10:00:00 --store " +
                                    store.string() + " --script " + script.string() +
                                    " --dump-store 2>/dev/null";
        std::map<std::string, std::string> values;
        FILE* out = popen(command.c_str(), "r");
        if (out == nullptr) {
            ADD_FAILURE() << command;
            return values;
        }
        char line[512];
        while (fgets(line, sizeof line, out) != nullptr) {
            std::istringstream fields(line);
            std::string key;
            std::string type;
            std::string value;
            if (std::getline(fields, key, '\t') && std::getline(fields, type, '\t') &&
                std::getline(fields, value)) {
                values[key] = value;
            }
        }
        EXPECT_EQ(pclose(out), 0) << command;
        return values;
    }

    fs::path runner_;
    fs::path dir_;
};

TEST_F(GrowRunnerTest, HoldingTheButtonStoresTheLevelAndTheBalanceSpent) {
    const HoldRun runs[] = {
        {"hold-a-second", "press 550 330\nwait 1\nrelease 550 330\nwait 1\n", 180, 1},
        // Held through the level-up, then the app goes to the background during the banner:
        // the finger has let go, and nothing pours after the return.
        {"background-mid-hold",
         "press 550 330\nwait 3\nbackground\nwait 2\nforeground\nwait 3\nrelease 550 330\n"
         "wait 1\n",
         355, 2},
    };
    for (const HoldRun& run : runs) {
        SCOPED_TRACE(run.name);
        std::map<std::string, std::string> store = play(run.name, run.hold);
        EXPECT_EQ(store["HamsterExp_0"], std::to_string(run.exp));
        EXPECT_EQ(store["HamsterLevel_0"], std::to_string(run.level));
        EXPECT_EQ(store["HamsterPoint"], std::to_string(5000 - run.exp));
        EXPECT_NE(store["GrowLevelupEyecatch"], "true");
    }
}

} // namespace
} // namespace hamcam::test
