// The desktop runner as a player would drive it, from a fresh store: the home screen, the common
// bar's star button, the level-up button held down, and the store it leaves behind.
#include "support/RunnerProcess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hamcam::test {
namespace {

class StarRunnerTest : public RunnerFixture {
protected:
    // Runs the script and gives the dumped store as key -> "type\tvalue".
    std::map<std::string, std::string> run(const std::string& script) {
        RunnerOptions options;
        // A morning outside the fever hours, so that no fever banner covers the screen whatever
        // time the test runs at.
        options.clock = "2024-04-01T10:00:00";
        const RunnerRun played = runRunner(script, options);
        EXPECT_EQ(played.exitCode, 0) << played.command << "\n" << played.err;
        std::map<std::string, std::string> dump;
        for (const auto& [key, value] : played.store) {
            dump[key] = played.typed(key);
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
} // namespace hamcam::test
