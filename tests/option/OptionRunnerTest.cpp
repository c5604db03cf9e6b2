// The desktop runner with the Java stand-in of the activity, played as a player would: the
// more-apps list opened from the option screen, then the option screen closed under it through
// the title bar's strip, which the list leaves to the game.
#include "support/JavaRunnerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

using OptionRunnerTest = JavaRunnerFixture;

TEST_F(OptionRunnerTest, ClosingTheOptionScreenClosesTheAppsListAndTheGameTakesTapsAgain) {
    RunnerOptions options;
    // A morning outside the fever hours, so that no fever banner takes the screen.
    options.clock = "2024-04-01T10:00:00";
    options.seed = 3;
    options.bridgeLog = true;
    const RunnerRun run = runRunner("wait 3\n"
                                    "# the help opens over the first home screen: close it\n"
                                    "tap 48 912\nwait 1\n"
                                    "# option, more apps, then the option screen's close\n"
                                    "tap 580 930\nwait 1.5\n"
                                    "tap 470 380\nwait 1\n"
                                    "tap 45 890\nwait 1.5\n"
                                    "screenshot " +
                                        shotPath("option-apps-closed.png") +
                                        "\n"
                                        "# the grow button, under where the list was\n"
                                        "tap 236 170\nwait 1.5\n",
                                    options);
    ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
    const std::vector<std::string>& log = run.bridgeLog;
    auto shown = std::find(log.begin(), log.end(), "viewNORAPIApps");
    ASSERT_NE(shown, log.end()) << "the more-apps button opened no list";
    // The list goes with the option screen, before anything else reaches the activity.
    const auto next = static_cast<std::size_t>(shown - log.begin()) + 1;
    EXPECT_EQ(next < log.size() ? log[next] : "(nothing)", "closeNORAPIApps");
    EXPECT_EQ(std::count(log.begin(), log.end(), "closeNORAPIApps"), 1);
    // The tap below the list's place reached the home screen's common bar.
    EXPECT_TRUE(std::find(shown, log.end(), "sendView\tGrowScene(Android)") != log.end())
        << "the grow button's tap never reached the game";
}

} // namespace
} // namespace hamcam::test
