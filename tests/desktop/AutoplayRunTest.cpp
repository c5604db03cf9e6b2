// The player bot driving the real runner headless, from a fresh store to the second star and
// from a store one star short of the end through the ending and the staff roll. The runner fails
// the run (exit code 1, the rule and the store on stderr) when a rule breaks on any frame or the
// game stops moving, so a zero exit already says every rule held throughout.
#include "support/RunnerProcess.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

struct Row {
    std::string name;
    double gameSeconds = 0;
    double playSeconds = 0;
    int harvests = 0;
};

struct PlayedRun {
    int exitCode = -1;
    std::map<std::string, std::string> store; // --dump-store, key -> value
    std::vector<Row> pacing;                  // the CSV report
    std::string command;
    std::string err;
};

class AutoplayRunTest : public RunnerFixture {
protected:
    // Runs the runner headless on the test's store with `script` (none when empty) and `extra`
    // options; what it left behind.
    PlayedRun play(const std::string& script, const std::vector<std::string>& extra) {
        const std::filesystem::path report = scratch() / "pacing.csv";
        RunnerOptions options;
        options.store = "store.db";
        options.seed = 11;
        options.clock = "2026-03-02T09:00:00";
        options.extra = {"--autoplay-report", report.string()};
        options.extra.insert(options.extra.end(), extra.begin(), extra.end());
        const RunnerRun played = runRunner(script, options);
        PlayedRun run;
        run.exitCode = played.exitCode;
        run.store = played.store;
        run.command = played.command;
        run.err = played.err;
        std::ifstream csv(report);
        std::string row;
        std::getline(csv, row); // the header
        while (std::getline(csv, row)) {
            std::istringstream cells(row);
            Row r;
            std::string cell;
            std::getline(cells, r.name, ',');
            std::getline(cells, cell, ',');
            r.gameSeconds = std::stod(cell);
            std::getline(cells, cell, ','); // session seconds
            std::getline(cells, cell, ',');
            r.playSeconds = std::stod(cell);
            std::getline(cells, cell, ',');
            r.harvests = std::stoi(cell);
            run.pacing.push_back(r);
        }
        return run;
    }

    static const Row* find(const PlayedRun& run, const std::string& name) {
        for (const Row& row : run.pacing) {
            if (row.name == name) {
                return &row;
            }
        }
        return nullptr;
    }

    static int openStars(const PlayedRun& run) {
        int n = 0;
        for (int i = 1; i <= 30; ++i) {
            auto it = run.store.find("StarOpen_" + std::to_string(i));
            n += it != run.store.end() && it->second == "true";
        }
        return n;
    }

    // Milestones come in the order they were reached, so game and play time never go back.
    static void expectInOrder(const PlayedRun& run) {
        for (std::size_t i = 1; i < run.pacing.size(); ++i) {
            EXPECT_GE(run.pacing[i].gameSeconds, run.pacing[i - 1].gameSeconds)
                << run.pacing[i].name;
            EXPECT_GE(run.pacing[i].playSeconds, run.pacing[i - 1].playSeconds)
                << run.pacing[i].name;
            EXPECT_GE(run.pacing[i].harvests, run.pacing[i - 1].harvests) << run.pacing[i].name;
        }
    }
};

TEST_F(AutoplayRunTest, FromAFreshStoreTheBotOpensTwoStarsAndTheThirdCamera) {
    const PlayedRun run = play("", {"--autoplay", "--autoplay-stars", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;

    EXPECT_EQ(openStars(run), 2);
    EXPECT_EQ(run.store.at("OpenCameraNum"), "3");
    EXPECT_EQ(run.store.at("HamsterOpenNum"), "2") << "the third camera brings no new kind";
    for (const char* name : {"first N catch", "star 1 open", "star 2 open", "camera 3 open"}) {
        EXPECT_NE(find(run, name), nullptr) << name << " missing from the pacing table";
    }
    const Row* second = find(run, "star 2 open");
    const Row* camera = find(run, "camera 3 open");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->harvests, second->harvests) << "the camera opens with the second star";
    EXPECT_GT(second->harvests, 10) << "stars are paid for with catches";
    // Camera waits and time away move the clock instead of frames.
    EXPECT_GT(second->gameSeconds, second->playSeconds);
    expectInOrder(run);
}

TEST_F(AutoplayRunTest, TheThirtiethStarLeadsThroughTheEndingAndTheStaffRollBackHome) {
    // A store one star short of the end, made by a script before the bot plays.
    std::ostringstream script;
    script << "wait 2\n";
    for (int i = 1; i <= 29; ++i) {
        script << "set StarOpen_" << i << " bool true\n";
    }
    for (int k = 0; k < 5; ++k) {
        script << "set HamsterLevel_" << k << " int 10\n";
    }
    script << "set OpenCameraNum int 6\nset HamsterOpenNum int 5\n"
              "set HamsterPoint int 400000\nset TutorialStart bool true\nquit\n";
    const PlayedRun setup = play(script.str(), {});
    ASSERT_EQ(setup.exitCode, 0) << setup.command << "\n" << setup.err;
    ASSERT_EQ(openStars(setup), 29);

    const PlayedRun run = play("", {"--autoplay"});
    ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;

    EXPECT_EQ(openStars(run), 30);
    EXPECT_EQ(run.store.at("EndingEnd"), "true");
    EXPECT_EQ(run.store.at("OpenCameraNum"), "6");
    const char* const order[] = {"star 30 open", "ending", "staff roll",
                                 "home after the staff roll"};
    const Row* before = nullptr;
    for (const char* name : order) {
        const Row* row = find(run, name);
        ASSERT_NE(row, nullptr) << name << " missing from the pacing table";
        if (before != nullptr) {
            EXPECT_GE(row->playSeconds, before->playSeconds) << name;
        }
        before = row;
    }
    expectInOrder(run);
}

} // namespace
} // namespace hamcam::test
