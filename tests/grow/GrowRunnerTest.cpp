// The desktop runner played from a fresh store as a player would: close the help, get points,
// open the grow screen through the common bar and hold the level-up button.
#include "support/RunnerProcess.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace hamcam::test {
namespace {

struct HoldRun {
    const char* name;
    // Script lines after the grow screen has opened with 5000 points.
    const char* hold;
    int exp;
    int level;
};

class GrowRunnerTest : public RunnerFixture {
protected:
    // Plays the script on a fresh store; the dumped store as key -> value text.
    std::map<std::string, std::string> play(const std::string& name, const std::string& hold) {
        RunnerOptions options;
        options.store = name + ".db";
        // A morning outside the fever hours, so that no fever banner covers the screen whatever
        // time the test runs at.
        options.clock = "2024-04-01T10:00:00";
        const RunnerRun run = runRunner("wait 3\n"
                                        "# the help opens over the first home screen: close it\n"
                                        "tap 45 890\n"
                                        "wait 1.5\n"
                                        "set HamsterPoint int 5000\n"
                                        "# the grow button of the common bar\n"
                                        "tap 236 170\n"
                                        "wait 2\n" +
                                            hold,
                                        options);
        EXPECT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
        return run.store;
    }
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
