/*
 * Checks the engine's log through two outlets: LogCapture objects, which collect lines while they
 * live, and a log file set by path. The quiet flag and the log file are global state, so the
 * fixture saves and restores the flag around each test. A capture has to exist before the lines it
 * should see are logged. The last test logs from two threads into one capture.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

class QuietLog : public ::testing::Test {
protected:
    void SetUp() override {
        wasQuiet_ = engine::logQuiet();
        // The captures below still receive their lines while the log is quiet.
        engine::setLogQuiet(true);
    }
    void TearDown() override { engine::setLogQuiet(wasQuiet_); }

private:
    bool wasQuiet_ = false;
};

TEST_F(QuietLog, CaptureKeepsFormattedLinesInOrder) {
    engine::LogCapture capture;
    engine::log("Load Sound : %s", "sound_button.ogg");
    engine::log("PLAY NAME: %s Pitch: %f", "bgm_game", 1.0);
    engine::log("まだロードできない %d", 3);
    // Asserted rather than expected, because the lines are indexed next and a short list would be
    // read out of range.
    ASSERT_EQ(capture.lines().size(), 3u);
    EXPECT_EQ(capture.lines()[0], "Load Sound : sound_button.ogg");
    EXPECT_EQ(capture.lines()[1], "PLAY NAME: bgm_game Pitch: 1.000000");
    EXPECT_EQ(capture.lines()[2], "まだロードできない 3");
    EXPECT_TRUE(capture.contains("bgm_game"));
    EXPECT_FALSE(capture.contains("bgm_star"));
    capture.clear();
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(QuietLog, TrailingNewlineDoesNotMakeAnEmptyLine) {
    engine::LogCapture capture;
    engine::log("JSONファイルがないよ。\n");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "JSONファイルがないよ。");
}

TEST_F(QuietLog, LongLinesAreNotCut) {
    // 3000 characters, so that a formatter with a small fixed buffer would be caught.
    const std::string longText(3000, 'x');
    engine::LogCapture capture;
    engine::log("[%s]", longText.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "[" + longText + "]");
}

TEST_F(QuietLog, NestedCapturesEachSeeTheirLifetime) {
    engine::LogCapture outer;
    engine::log("before");
    {
        engine::LogCapture inner;
        engine::log("during");
        // The inner capture starts empty: "before" was logged ahead of its construction and
        // reaches the outer one alone.
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"during"});
    }
    engine::log("after");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"before", "during", "after"}));
}

TEST_F(QuietLog, LogFileReceivesEveryLine) {
    const std::string path = ::testing::TempDir() + "hamcam_log_test.txt";
    ASSERT_TRUE(engine::setLogFile(path));
    engine::log("first %d", 1);
    engine::log("second");
    engine::setLogFile("");
    engine::log("not in the file");

    // The whole file is compared at once, which checks the order, the newline after each line and
    // the absence of the third line.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "first 1\nsecond\n");
    std::remove(path.c_str());
}

TEST_F(QuietLog, UnopenableLogFileIsReported) {
    EXPECT_FALSE(engine::setLogFile("/nonexistent-folder/x/log.txt"));
    engine::LogCapture capture;
    engine::log("still logging");
    EXPECT_TRUE(capture.contains("still logging"));
}

TEST_F(QuietLog, BackgroundThreadsMayLog) {
    engine::LogCapture capture;
    std::thread a([] {
        for (int i = 0; i < 200; ++i) {
            engine::log("a %d", i);
        }
    });
    std::thread b([] {
        for (int i = 0; i < 200; ++i) {
            engine::log("b %d", i);
        }
    });
    // Both threads must finish before the lines are counted and before the capture is destroyed.
    a.join();
    b.join();
    // Just the total of 2 * 200 is checked, since the two threads may interleave in any order.
    EXPECT_EQ(capture.lines().size(), 400u);
}

} // namespace
