// Frame statistics: the figures per screen, and the runner printing them at the end of a run.
#include "FrameStats.h"
#include "EmptySceneApplication.h"
#include "Options.h"
#include "Runner.h"

#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Scene.h"
#include "engine/Transition.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using desktop::FrameStats;

// Builds one frame from times in milliseconds, divided by 1e3 because Frame keeps seconds. Work is
// filled with the sum of the three parts, so frameOf(2, 3, 0.1) carries 5.1 ms of work. endedAt is
// already in seconds and goes in as it is.
FrameStats::Frame frameOf(double updateMs, double drawMs, double presentMs,
                          std::uint64_t writes = 0, std::uint64_t syncs = 0, double endedAt = 0) {
    FrameStats::Frame frame;
    frame.seconds[FrameStats::Update] = updateMs / 1e3;
    frame.seconds[FrameStats::Draw] = drawMs / 1e3;
    frame.seconds[FrameStats::Present] = presentMs / 1e3;
    frame.seconds[FrameStats::Work] = (updateMs + drawMs + presentMs) / 1e3;
    frame.storeWrites = writes;
    frame.storeSyncs = syncs;
    frame.endedAt = endedAt;
    return frame;
}

// Expected figures for one measure, in milliseconds; the summary answers in seconds and is
// multiplied by 1e3 before the comparison.
struct Expected {
    FrameStats::Measure measure;
    double medianMs;
    double p95Ms;
    double maxMs;
};

TEST(FrameStatsTest, MedianPercentileAndMaximumPerScreenAndMeasure) {
    FrameStats stats;
    // 100 home frames: draw takes 1..100 ms in a shuffled order, update 0.5 ms, one slow present.
    for (int i = 0; i < 100; ++i) {
        // 37 and 100 share no factor, so (i * 37) % 100 passes through each of 0..99 once: i = 0,
        // 1, 2, 3 give 1, 38, 75 and 12 ms. The figures must come from the sorted values, not from
        // the order of recording.
        const int drawMs = (i * 37) % 100 + 1;
        // One 150 ms present among 101 frames is too rare to move the median or the 95th
        // percentile, yet it sets the maximum.
        stats.record("game::GameScene", frameOf(0.5, drawMs, i == 60 ? 150.0 : 0.2));
    }
    stats.record("harvest::HarvestScene", frameOf(2, 3, 0.1, 12, 1, 2.25));
    stats.record("harvest::HarvestScene", frameOf(4, 5, 0.1, 3, 1, 2.5));
    // A late frame of the first screen must still join that screen's figures. It makes 101 draw
    // samples with 50 ms in them twice, so the 51st in order, the median, is 50, and the 96th
    // (0.95 * 101 rounded up) is 95.
    stats.record("game::GameScene", frameOf(0.5, 50, 0.2, 2, 1));

    EXPECT_EQ(stats.screens(),
              (std::vector<std::string>{"game::GameScene", "harvest::HarvestScene"}));
    EXPECT_EQ(stats.frames("game::GameScene"), 101u);
    EXPECT_EQ(stats.frames("harvest::HarvestScene"), 2u);
    // A screen that was not recorded answers zero frames.
    EXPECT_EQ(stats.frames("album::AlbumScene"), 0u);

    // Times come back to within the 10 µs step they are kept in.
    const std::vector<Expected> home = {
        {FrameStats::Update, 0.5, 0.5, 0.5},
        {FrameStats::Draw, 50, 95, 100},
        {FrameStats::Present, 0.2, 0.2, 150}, // beyond the kept range, the maximum is exact
    };
    for (const Expected& e : home) {
        const FrameStats::Summary s = stats.summary("game::GameScene", e.measure);
        EXPECT_NEAR(s.median * 1e3, e.medianMs, 0.01) << e.measure;
        EXPECT_NEAR(s.p95 * 1e3, e.p95Ms, 0.01) << e.measure;
        EXPECT_NEAR(s.max * 1e3, e.maxMs, 1e-9) << e.measure;
    }
    const FrameStats::Summary work = stats.summary("harvest::HarvestScene", FrameStats::Work);
    // With two samples, 5.1 and 9.1 ms, the median is the lower one and not the 7.1 ms halfway
    // between.
    EXPECT_NEAR(work.median * 1e3, 5.1, 0.01);
    EXPECT_NEAR(work.max * 1e3, 9.1, 1e-9);
    // The worst single frame counts, the larger of 12 and 3, not their sum of 15.
    EXPECT_EQ(stats.worstStoreWrites("harvest::HarvestScene"), 12u);
    EXPECT_EQ(stats.worstStoreSyncs("harvest::HarvestScene"), 1u);
    EXPECT_EQ(stats.worstStoreWrites("game::GameScene"), 2u);
    // The second frame, ended at 2.5 s, must not replace the time of the first.
    EXPECT_DOUBLE_EQ(stats.firstFrameEndedAt("harvest::HarvestScene"), 2.25);

    std::ostringstream out;
    stats.print(out);
    EXPECT_NE(
        out.str().find("harvest::HarvestScene: 2 frames, store 12 writes 1 syncs, first 2.250 s"),
        std::string::npos)
        << out.str();
    // The 0.2 ms presents print as 0.205, the middle of the step from 0.20 to 0.21, while the
    // maximum prints as recorded.
    EXPECT_NE(out.str().find("  present     0.205    0.205  150.000"), std::string::npos)
        << out.str();
}

TEST(FrameStatsTest, AScreenIsNamedByItsLayerAndAFadeByTheScreenItLeadsTo) {
    engine::Scene* plain = engine::Scene::create();
    EXPECT_EQ(FrameStats::screenName(plain), "engine::Scene");
    // Once the scene has a layer, the layer's class replaces the scene's own as the name.
    plain->addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(FrameStats::screenName(plain), "engine::LayerColor");
    EXPECT_EQ(FrameStats::screenName(engine::TransitionFade::create(0.5f, plain)),
              "fade to engine::LayerColor");
    EXPECT_EQ(FrameStats::screenName(nullptr), "(no scene)");
    // The scene, layer and transition are not deleted by hand; draining the pool releases them
    // before the next test.
    engine::AutoreleasePool::drain();
}

// Runs the real runner headless over an empty scene, with its files in a temporary folder and both
// output streams caught in memory. SetUp turns the statistics on, so a test that wants other
// options changes options_ before it calls run().
class FrameStatsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart; the folder is emptied
        // first in case an earlier process with the same id left files.
        dir_ = fs::temp_directory_path() / ("hamcam-frame-stats-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "assets");
        options_.headless = true;
        options_.frameStats = true;
        options_.storeFile = (dir_ / "store.sqlite").string();
        options_.assetsDir = (dir_ / "assets").string();
        context_.out = &out_;
        context_.err = &err_;
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(const std::string& script) {
        const fs::path file = dir_ / "test.script";
        // The unnamed stream is closed at the end of this statement, so the script is written out
        // before the runner opens it.
        std::ofstream(file) << script;
        options_.scriptFile = file.string();
        desktop::EmptySceneApplication app;
        return desktop::runDesktop(options_, app, context_);
    }

    fs::path dir_;
    desktop::Options options_;
    desktop::RunContext context_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(FrameStatsRunTest, TheRunnerPrintsEveryScreensFramesAtExit) {
    ASSERT_EQ(run("frames 30\n"
                  "set A_COUNT int 42\n"
                  "frames 10\n"),
              desktop::kExitOk)
        << err_.str();
    const std::string text = err_.str();
    ASSERT_NE(text.find("frame stats"), std::string::npos) << text;
    // The script's 40 frames; the set between frames is committed by the next one, in one sync.
    EXPECT_NE(text.find("engine::LayerColor: 40 frames, store 0 writes 1 syncs"), std::string::npos)
        << text;
    for (const char* measure : {"update", "draw", "present", "work"}) {
        // The spaces around the name tie the match to a row of the table rather than to the same
        // word inside other text.
        EXPECT_NE(text.find(std::string("  ") + measure + " "), std::string::npos) << measure;
    }
    // Recording ends with the run.
    engine::Director::instance().reset();
}

TEST_F(FrameStatsRunTest, NothingIsPrintedWithoutTheOption) {
    options_.frameStats = false;
    ASSERT_EQ(run("frames 5\n"), desktop::kExitOk) << err_.str();
    EXPECT_EQ(err_.str().find("frame stats"), std::string::npos) << err_.str();
}

} // namespace
