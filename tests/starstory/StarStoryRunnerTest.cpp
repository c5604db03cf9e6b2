// The desktop runner played through a finished star as a player would: a star at level 9 on the
// star screen, opened through the common bar, held to level 10, then the three stories with
// their rewards, unlocks and review request, and for the thirtieth star the ending and the staff
// roll. Each run has the Java stand-in of the activity, whose log shows every call the screens
// make; each story moment is kept as a screenshot.
#include "support/JavaRunnerFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

// A store set up with `set` lines on the home screen: stars 1..openStars open, star `star` at
// level 9 six points short of level 10.
struct GrownStar {
    int openStars;
    int star;
    int expAtLevel10; // the star table's total for level 10 with openStars open
    int cameras;
    int kinds;
};

constexpr int kPoints = 5000;
constexpr int kShort = 6; // poured in a single frame, under the per-frame share of the span

class StarStoryRunnerTest : public JavaRunnerFixture {
protected:
    // The logo, the first-launch help closed, the store of `grown`, the star screen through the
    // common bar, and the level-up button held until the star reaches level 10. The stories
    // start 2.6 s after the script's end (the level-up banner, then the fade).
    std::string toLevel10(const GrownStar& grown, const std::string& shot) const {
        std::ostringstream script;
        script << "wait 3\ntap 45 915\nwait 1\n";
        for (int i = 1; i <= grown.openStars; ++i) {
            script << "set StarOpen_" << i << " bool true\n";
        }
        script << "set StarGrowNow int " << grown.star << "\n"
               << "set StartLevel int 9\n"
               << "set StartExp int " << grown.expAtLevel10 - kShort << "\n"
               << "set StarSize float 0.9\n"
               << "set OpenCameraNum int " << grown.cameras << "\n"
               << "set HamsterOpenNum int " << grown.kinds << "\n"
               << "set HamsterPoint int " << kPoints << "\n"
               << "# the star button of the common bar\n"
               << "tap 404 170\nwait 1.5\n"
               << "screenshot " << shotPath(shot + "-0-star-level9.png") << "\n"
               << "press 550 330\nframes 3\nrelease 550 330\nwait 1\n"
               << "screenshot " << shotPath(shot + "-1-levelup.png") << "\n";
        return script.str();
    }

    // Stories 1 and 2, and story 3 up to its success panel fully shown, then the tap that takes
    // it and the star bonus banner.
    std::string throughThePanel(const std::string& shot) const {
        std::ostringstream script;
        script << "wait 2.6\n"
               << "screenshot " << shotPath(shot + "-2-story1-lab.png") << "\n"
               << "wait 4.5\n"
               << "screenshot " << shotPath(shot + "-3-story1-trail.png") << "\n"
               << "wait 4\n"
               << "screenshot " << shotPath(shot + "-4-story2-flight.png") << "\n"
               << "wait 4\n"
               << "screenshot " << shotPath(shot + "-5-story3-arrival.png")
               << "\n"
               // The panel is fully shown from about 3.5 s on; a tap while it fades in is lost.
               << "wait 4.7\n"
               << "screenshot " << shotPath(shot + "-6-story3-panel.png") << "\n"
               << "tap 320 480\nwait 1\n"
               << "screenshot " << shotPath(shot + "-7-story3-bonus.png") << "\n";
        return script.str();
    }

    RunnerRun play(const std::string& script) {
        RunnerOptions options;
        // A morning outside the fever hours, so that no fever banner covers the screen.
        options.clock = "2024-04-01T10:00:00";
        options.bridgeLog = true;
        RunnerRun run = runRunner(script, options);
        EXPECT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
        EXPECT_EQ(run.missingPictures(), std::vector<std::string>{});
        return run;
    }

    // The activity's calls from the first view of the star screen on.
    static std::vector<std::string> fromStarScreen(const RunnerRun& run) {
        const auto first =
            std::find(run.bridgeLog.begin(), run.bridgeLog.end(), "sendView\tStarScene(Android)");
        return std::vector<std::string>(first, run.bridgeLog.end());
    }

    static std::vector<int> openStars(const RunnerRun& run) {
        std::vector<int> open;
        for (int i = 1; i <= 30; ++i) {
            const auto value = run.store.find("StarOpen_" + std::to_string(i));
            if (value != run.store.end() && value->second == "true") {
                open.push_back(i);
            }
        }
        return open;
    }

    // What a finished star leaves of the star being grown: level 1, nothing poured, the smallest
    // size, no story due and no banner pending.
    static void expectStarStateReset(const RunnerRun& run) {
        EXPECT_EQ(run.typed("StartLevel"), "int\t1");
        EXPECT_EQ(run.typed("StartExp"), "int\t0");
        EXPECT_EQ(run.typed("StarSize"), "float\t0.1");
        EXPECT_EQ(run.typed("StarAnimation"), "bool\tfalse");
        for (const char* banner :
             {"StarLevelupEyecatch", "StarStory3SuccessEyecatch", "CameraOpenEyecatch"}) {
            EXPECT_NE(run.typed(banner), "bool\ttrue") << banner;
        }
    }
};

TEST_F(StarStoryRunnerTest, TheFifthStarPaysItsBonusOpensTheFourthCameraAndAsksForTheReview) {
    // Four stars open: the star needs 5166 in all (2850 x 1.81272) and pays 239; the fourth
    // camera brings 524 and the third hamster kind; the fifth star asks for the review.
    const GrownStar grown{4, 7, 5166, 3, 2};
    const std::string shot = "fifth-star";
    const RunnerRun run =
        play(toLevel10(grown, shot) + throughThePanel(shot) + "wait 2.5\n" + "screenshot " +
             shotPath(shot + "-8-story3-camera.png") + "\n" + "wait 3\n" + "screenshot " +
             shotPath(shot + "-9-story3-review.png") + "\n" +
             "# the review button\ntap 170 300\nwait 1.5\n" + "screenshot " +
             shotPath(shot + "-10-star-next.png") + "\n");

    const std::vector<int> open = openStars(run);
    EXPECT_EQ(open, (std::vector<int>{1, 2, 3, 4, 7}));
    expectStarStateReset(run);
    // Back on the star screen, the next star is drawn among those not open.
    ASSERT_EQ(run.types.count("StarGrowNow"), 1u);
    const int next = std::stoi(run.store.at("StarGrowNow"));
    EXPECT_GE(next, 1);
    EXPECT_LE(next, 30);
    EXPECT_EQ(std::count(open.begin(), open.end(), next), 0) << next;
    EXPECT_EQ(run.typed("HamsterPoint"),
              "int\t" + std::to_string(kPoints - kShort + 239 + 524 + 500));
    EXPECT_EQ(run.typed("OpenCameraNum"), "int\t4");
    EXPECT_EQ(run.typed("HamsterOpenNum"), "int\t3");
    EXPECT_EQ(fromStarScreen(run),
              (std::vector<std::string>{
                  "sendView\tStarScene(Android)", "sendView\tStarStoryScene(Android)",
                  "sendView\tStarStory2Scene(Android)", "sendView\tStarStory3Scene(Android)",
                  std::string("viewWebpage\t") + HAMCAM_STORE_PAGE,
                  "sendEvent\tReview\tReview\tReview\t1", "sendView\tStarScene(Android)",
                  // The run closes through the background, which books the next fever's alert.
                  "setLocalAlert\tフィーバータイム中!!!\t7200"}));
}

TEST_F(StarStoryRunnerTest, TheThirtiethStarLeadsThroughTheEndingAndTheStaffRollHome) {
    // Twenty-nine stars open: the last table row, 276060 in all, and a bonus of 8964; every
    // camera is open already.
    const GrownStar grown{29, 30, 276060, 6, 5};
    const std::string shot = "thirtieth-star";
    std::ostringstream script;
    script << toLevel10(grown, shot)
           << throughThePanel(shot)
           // The banner (2.6 s), the fade, then five hamsters of 0.8 s each.
           << "wait 5\n"
           << "screenshot " << shotPath(shot + "-8-ending-hamsters.png") << "\n"
           << "wait 3\n"
           << "screenshot " << shotPath(shot + "-9-ending-first-panel.png")
           << "\n"
           // The seven panels take 23.2 s in all.
           << "wait 18\n"
           << "screenshot " << shotPath(shot + "-10-ending-last-panel.png") << "\n"
           << "wait 4\n"
           << "screenshot " << shotPath(shot + "-11-staffroll-first.png") << "\n"
           << "wait 9.5\n"
           << "screenshot " << shotPath(shot + "-12-staffroll-last.png") << "\n"
           << "wait 4\n"
           << "screenshot " << shotPath(shot + "-13-home.png") << "\n";
    const RunnerRun run = play(script.str());

    std::vector<int> all(30);
    for (int i = 0; i < 30; ++i) {
        all[i] = i + 1;
    }
    EXPECT_EQ(openStars(run), all);
    EXPECT_EQ(run.typed("EndingEnd"), "bool\ttrue");
    expectStarStateReset(run);
    // The home screen draws no star; the next visit to the star screen does.
    EXPECT_EQ(run.typed("StarGrowNow"), "int\t-999");
    EXPECT_EQ(run.typed("HamsterPoint"), "int\t" + std::to_string(kPoints - kShort + 8964));
    EXPECT_EQ(run.typed("OpenCameraNum"), "int\t6");
    EXPECT_EQ(run.typed("HamsterOpenNum"), "int\t5");
    // No review after the thirtieth star; the second home screen of the launch shows the
    // full-screen advert.
    EXPECT_EQ(fromStarScreen(run),
              (std::vector<std::string>{
                  "sendView\tStarScene(Android)", "sendView\tStarStoryScene(Android)",
                  "sendView\tStarStory2Scene(Android)", "sendView\tStarStory3Scene(Android)",
                  "sendView\tEndingScene(Android)", "sendView\tStaffRollScene(Android)",
                  "sendView\tGameScene(Android)", "viewInterstitialAd",
                  "setLocalAlert\tフィーバータイム中!!!\t7140"}));
}

} // namespace
} // namespace hamcam::test
