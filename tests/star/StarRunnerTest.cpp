// The desktop runner as a player would drive it, from a fresh store: the home screen, the common
// bar's star button, the level-up button held down, and the store it leaves behind.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class StarRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("hamcam-star-runner-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the script and gives the dumped store as key -> "type\tvalue".
    std::map<std::string, std::string> run(const std::string& script) {
        const fs::path binary = fs::path(HAMCAM_BINARY_DIR) / "desktop" / "hamcam";
        EXPECT_TRUE(fs::exists(binary)) << binary;
        std::ofstream(dir_ / "s.script") << script;
        const std::string command = binary.string() +
                                    // A morning outside the fever hours, so that no fever
                                    // banner covers the screen whatever time the test runs at.
                                    " --headless --no-java --clock 2024-04-01T10:00:00 --assets " +
                                    std::string(HAMCAM_SOURCE_DIR) + "/assets --store " +
                                    (dir_ / "store.sqlite").string() + " --script " +
                                    (dir_ / "s.script").string() + " --log " +
                                    (dir_ / "game.log").string() + " --dump-store 2>&1";
        std::map<std::string, std::string> dump;
        FILE* out = ::popen(command.c_str(), "r");
        if (out == nullptr) {
            ADD_FAILURE() << command;
            return dump;
        }
        std::string text;
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, out) != nullptr) {
            text += buffer;
        }
        EXPECT_EQ(::pclose(out), 0) << text;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t tab = line.find('\t');
            if (tab != std::string::npos) {
                dump[line.substr(0, tab)] = line.substr(tab + 1);
            }
        }
        return dump;
    }

    static int intOf(const std::map<std::string, std::string>& dump, const std::string& key) {
        auto found = dump.find(key);
        if (found == dump.end() || found->second.rfind("int\t", 0) != 0) {
            ADD_FAILURE() << key << " is not a stored int";
            return -1;
        }
        return std::stoi(found->second.substr(4));
    }

    // The logo, the tutorial of a first launch closed, a balance, then the star screen.
    static constexpr const char* kToStarScreen = "wait 3\n"
                                                 "tap 45 915\n"
                                                 "wait 1\n"
                                                 "set HamsterPoint int 5000\n"
                                                 "tap 404 170\n"
                                                 "wait 2\n";

    fs::path dir_;
};

TEST_F(StarRunnerTest, HoldingTheButtonFromAFreshStoreLevelsTheStarUp) {
    // With no star open level 1 takes 9 points; the banner then holds the pouring.
    const auto dump =
        run(std::string(kToStarScreen) + "press 550 330\nwait 2\nrelease 550 330\nwait 1\nquit\n");
    const int star = intOf(dump, "StarGrowNow");
    EXPECT_GE(star, 1);
    EXPECT_LE(star, 30);
    EXPECT_EQ(intOf(dump, "StartLevel"), 2);
    EXPECT_EQ(intOf(dump, "StartExp"), 9);
    EXPECT_EQ(intOf(dump, "HamsterPoint"), 4991);
    EXPECT_EQ(dump.at("StarSize"), "float\t0.2");
}

TEST_F(StarRunnerTest, GoingToTheBackgroundLetsGoOfTheButton) {
    const auto dump = run(std::string(kToStarScreen) +
                          "press 550 330\nframes 5\nbackground\nforeground\nwait 3\nquit\n");
    const int exp = intOf(dump, "StartExp");
    EXPECT_GT(exp, 0);
    // Still held, the finger would have taken the star past level 2 by now.
    EXPECT_LT(exp, 9);
    EXPECT_EQ(intOf(dump, "StartLevel"), 1);
    EXPECT_EQ(intOf(dump, "HamsterPoint") + exp, 5000);
}

} // namespace
