// The same play, headless, with the pictures decoded where they are asked for and with them
// decoded ahead on the workers (as a window does): every screenshot, through the logo, the
// first-time help, home, a harvest and home again, must be the same file.
#include "support/RunnerProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

class DecodeAheadRunnerTest : public RunnerFixture {
protected:
    void TearDown() override {
        unsetenv("HAMCAM_DECODE_AHEAD");
        RunnerFixture::TearDown();
    }

    static std::vector<char> bytesOf(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(DecodeAheadRunnerTest, ScreensEnteredWithPicturesDecodedAheadLookTheSameFrameByFrame) {
    // Moments where new pictures meet the screen: each screen's first frames, and the fades.
    const std::vector<std::pair<const char*, const char*>> moments = {
        {"wait 0.05", "logo"},
        {"wait 1.35", "the fade from the logo to home"},
        {"wait 0.15", "home's first frames"},
        {"wait 1.5", "the first-time help over it"},
        {"tap 36 915\nwait 0.3", "back from the help"},
        {"wait 1.2", "home"},
        {"tap 160 700\nwait 0.05", "a harvest's first frames"},
        {"wait 3", "the harvest's catch"},
        {"tap 320 480\nwait 0.3", "home again"},
    };
    std::vector<std::vector<char>> shots[2];
    for (int ahead = 0; ahead < 2; ++ahead) {
        setenv("HAMCAM_DECODE_AHEAD", ahead != 0 ? "1" : "0", 1);
        std::string script;
        for (std::size_t i = 0; i < moments.size(); ++i) {
            script += std::string(moments[i].first) + "\nscreenshot " +
                      shotPath("ahead" + std::to_string(ahead) + "_" + std::to_string(i) + ".png") +
                      "\n";
        }
        script += "quit\n";
        RunnerOptions options;
        options.store = "store" + std::to_string(ahead) + ".sqlite"; // each from a first launch
        options.clock = "2026-05-01T09:00:00";
        options.seed = 5;
        const RunnerRun run = runRunner(script, options);
        ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
        EXPECT_TRUE(run.missingPictures().empty());
        for (std::size_t i = 0; i < moments.size(); ++i) {
            shots[ahead].push_back(bytesOf(
                shotPath("ahead" + std::to_string(ahead) + "_" + std::to_string(i) + ".png")));
        }
    }
    for (std::size_t i = 0; i < moments.size(); ++i) {
        SCOPED_TRACE(moments[i].second);
        ASSERT_FALSE(shots[0][i].empty());
        EXPECT_TRUE(shots[0][i] == shots[1][i]);
    }
}

} // namespace
} // namespace hamcam::test
