// The player bot driving the real runner headless, from a fresh store to the second star and
// from a store one star short of the end through the ending and the staff roll. The runner fails
// the run (exit code 1, the rule and the store on stderr) when a rule breaks on any frame or the
// game stops moving, so a zero exit already says every rule held throughout.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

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
};

class AutoplayRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        runner_ = fs::path(HAMCAM_BINARY_DIR) / "desktop" / "hamcam";
        if (!fs::exists(runner_)) {
            GTEST_SKIP() << "no runner at " << runner_;
        }
        dir_ = fs::temp_directory_path() /
               ("hamcam-autoplay-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    // Runs the runner headless on the test's store with `extra` options; what it left behind.
    PlayedRun play(const std::string& extra) {
        PlayedRun run;
        const fs::path report = dir_ / "pacing.csv";
        run.command = runner_.string() + " --headless --no-java --seed 11 --clock " +
                      "2026-03-02T09:00:00 --store " + (dir_ / "store.db").string() + " --log " +
                      (dir_ / "game.log").string() + " --autoplay-report " + report.string() +
                      " --dump-store " + extra + " 2>" + (dir_ / "stderr.txt").string();
        FILE* out = popen(run.command.c_str(), "r");
        if (out == nullptr) {
            ADD_FAILURE() << run.command;
            return run;
        }
        char line[4096];
        while (fgets(line, sizeof line, out) != nullptr) {
            std::istringstream fields(line);
            std::string key;
            std::string type;
            std::string value;
            if (std::getline(fields, key, '\t') && std::getline(fields, type, '\t') &&
                std::getline(fields, value)) {
                run.store[key] = value;
            }
        }
        const int status = pclose(out);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

    std::string stderrText() const {
        std::ifstream in(dir_ / "stderr.txt");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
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

    fs::path runner_;
    fs::path dir_;
};

TEST_F(AutoplayRunTest, FromAFreshStoreTheBotOpensTwoStarsAndTheThirdCamera) {
    const PlayedRun run = play("--autoplay --autoplay-stars 2");
    ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << stderrText();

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
    {
        std::ofstream script(dir_ / "setup.txt");
        script << "wait 2\n";
        for (int i = 1; i <= 29; ++i) {
            script << "set StarOpen_" << i << " bool true\n";
        }
        for (int k = 0; k < 5; ++k) {
            script << "set HamsterLevel_" << k << " int 10\n";
        }
        script << "set OpenCameraNum int 6\nset HamsterOpenNum int 5\n"
                  "set HamsterPoint int 400000\nset TutorialStart bool true\nquit\n";
    }
    const PlayedRun setup = play("--script " + (dir_ / "setup.txt").string());
    ASSERT_EQ(setup.exitCode, 0) << setup.command << "\n" << stderrText();
    ASSERT_EQ(openStars(setup), 29);

    const PlayedRun run = play("--autoplay");
    ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << stderrText();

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
