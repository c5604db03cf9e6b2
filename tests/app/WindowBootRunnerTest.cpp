// A window shows its first frame before it opens the sound device and starts the Java activity's
// VM. What the launch, the logo and the screens after them send to the activity meanwhile must
// reach it all the same, in the same order as a headless run (which starts the VM first) sends it.
#include "support/JavaRunnerFixture.h"
#include "support/VirtualDisplay.h"

#include "engine/Renderer.h"

#include <gtest/gtest.h>

#include <string>

namespace hamcam::test {
namespace {

class WindowBootRunnerTest : public JavaRunnerFixture {};

TEST_F(WindowBootRunnerTest, TheActivityGetsEveryCallOfTheLaunchAndLogoInOrderWhenStartedLate) {
    std::string why;
    // Starts the virtual display and points DISPLAY at it; the window itself is not needed.
    if (!openVirtualWindow(engine::Size(64, 64), why)) {
        GTEST_SKIP() << why;
    }
    // The logo, the first-time help closed, a harvest taken home, then a close (the alert).
    const std::string script = "wait 3\ntap 36 915\nwait 1.5\ntap 160 700\nwait 3\n"
                               "tap 320 480\nwait 1\nquit\n";
    RunnerRun runs[2];
    for (int window = 0; window < 2; ++window) {
        RunnerOptions options;
        options.store = "store" + std::to_string(window) + ".sqlite";
        options.clock = "2026-05-01T09:00:00";
        options.seed = 5;
        options.bridgeLog = true;
        options.window = window != 0;
        runs[window] = runRunner(script, options);
        ASSERT_EQ(runs[window].exitCode, 0) << runs[window].command << "\n" << runs[window].err;
    }
    const RunnerRun& headless = runs[0];
    const RunnerRun& shown = runs[1];
    ASSERT_GE(headless.bridgeLog.size(), 4u);
    EXPECT_EQ(headless.bridgeLog.front(), "stopLocalAlert");
    EXPECT_EQ(shown.bridgeLog, headless.bridgeLog);
    EXPECT_TRUE(shown.logged("host: first frame shown"));
    // The main thread is attached once, as when it made the VM itself: no call fails to find it.
    EXPECT_FALSE(shown.logged("Failed to get the environment"));
    EXPECT_FALSE(shown.logged("did not start"));
}

} // namespace
} // namespace hamcam::test
