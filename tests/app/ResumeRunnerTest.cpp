// The desktop runner through a night in the background: back by a resume on the home, grow or
// star screen, the night pays what closing the game and launching it again pays, the badge opens
// the idle harvest, and a launch after the resume pays none of it again.
#include "support/RunnerProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace hamcam::test {
namespace {

struct ScreenCase {
    const char* name;
    // From the home screen to where the player leaves the app.
    const char* away;
    // From the return to the home screen.
    const char* home;
};

class ResumeRunnerTest : public RunnerFixture {
protected:
    // A morning outside the fever hours; the night ends at about 18:00.
    static constexpr const char* kMorning = "2024-04-01T10:00:00";
    static constexpr const char* kEvening = "2024-04-01T18:10:00";

    // The first launch's help closed, golden and djunga at level 5, on the home screen.
    static constexpr const char* kHome = "wait 3\n"
                                         "tap 45 915\n"
                                         "wait 1.5\n"
                                         "set HamsterLevel_0 int 5\n"
                                         "set HamsterLevel_1 int 5\n";
    // On the home screen: its button opens the idle harvest when the badge shows food.
    static constexpr const char* kBadge = "tap 68 168\nwait 2\nquit\n";

    RunnerRun play(const std::string& store, const char* clock, const std::string& script) {
        RunnerOptions options;
        options.store = store;
        options.clock = clock;
        options.seed = 7;
        RunnerRun run = runRunner(script, options);
        EXPECT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
        return run;
    }

    static void expectNightPaid(const RunnerRun& run) {
        // 8 hours at level 5 (percent 92): 22 steps of 0.03, 3.036 foods each.
        EXPECT_EQ(run.typed("HamsterNeglectNum_0"), "int\t3");
        EXPECT_EQ(run.typed("HamsterNeglectNum_1"), "int\t3");
    }
};

TEST_F(ResumeRunnerTest, AResumeOnEachScreenPaysTheNightAsALaunchDoesAndOnlyOnce) {
    const ScreenCase cases[] = {
        {"home", "", "tap 236 168\nwait 2\ntap 68 168\nwait 3\n"},
        {"grow", "tap 236 168\nwait 2\n", "tap 68 168\nwait 3\n"},
        {"star", "tap 404 168\nwait 2\n", "tap 68 168\nwait 3\n"},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;

        // Closed in the background and launched again in the evening.
        play(name + "-launch.db", kMorning, std::string(kHome) + c.away + "background\nquit\n");
        const RunnerRun launched =
            play(name + "-launch.db", kEvening, std::string("wait 4\n") + kBadge);
        expectNightPaid(launched);
        EXPECT_TRUE(launched.logged("NEGLECT DATA"));

        // Resumed in the evening instead.
        const RunnerRun resumed =
            play(name + "-resume.db", kMorning,
                 std::string(kHome) + c.away + "background\nadvance 28800\nforeground\nwait 1\n" +
                     c.home + kBadge);
        expectNightPaid(resumed);
        EXPECT_EQ(resumed.typed("HamsterNeglectNum_0"), launched.typed("HamsterNeglectNum_0"));
        EXPECT_EQ(resumed.typed("HamsterNeglectNum_1"), launched.typed("HamsterNeglectNum_1"));
        EXPECT_TRUE(resumed.logged("NEGLECT DATA")) << "the badge showed no food";

        // Then closed and launched again ten minutes later: nothing more is owed.
        const RunnerRun again = play(name + "-resume.db", kEvening, "wait 4\nquit\n");
        expectNightPaid(again);
    }
}

TEST_F(ResumeRunnerTest, TimeSpentPlayingIsNotPaidAgainAsTimeAway) {
    // Eight hours in the game (the clock moved on while it was open), then closed by a quit, the
    // window or a signal, which goes through the background as a phone's close does; launched
    // again a minute later, nothing was away long enough to gather food.
    play("played.db", kMorning, std::string(kHome) + "wait 1\nadvance 28800\nwait 2\nquit\n");
    const RunnerRun next = play("played.db", "2024-04-01T18:01:00", "wait 4\nquit\n");
    for (const char* key : {"HamsterNeglectNum_0", "HamsterNeglectNum_1"}) {
        const std::string gathered = next.typed(key);
        EXPECT_TRUE(gathered.empty() || gathered == "int\t0") << key << " " << gathered;
    }
}

} // namespace
} // namespace hamcam::test
