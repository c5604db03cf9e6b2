/*
 * Checks entering the home screen: that it loads within a few frames and fills the screen with
 * pictures, and that entries are counted towards the full-screen advert. The count lives in the
 * settings store and therefore carries over from one entry to the next within a test. The drawing
 * test reads pixels back, while the counting tests look at the store and at the log of calls to
 * the Java side.
 */
#include "game/HomeScreenFixture.h"

#include "engine/Renderer.h"

#include <vector>

using hamcam::test::HomeScreenTest;

namespace {

class GameSceneTest : public HomeScreenTest {};

class GameSceneDrawTest : public HomeScreenTest {
protected:
    hamcam::test::HeadlessEngine::Options options() const override { return drawn(); }

    // Share of an 8 x 8 grid of sample pixels that are not the scene base's white.
    double coveredShare() {
        std::vector<unsigned char> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer()->readPixels(rgba, width, height));
        int covered = 0;
        for (int gy = 0; gy < 8; ++gy) {
            for (int gx = 0; gx < 8; ++gx) {
                // Takes the middle of each grid cell: at a width of 640 the columns are 40, 120
                // and so on up to 600, never the very edge.
                int x = (2 * gx + 1) * width / 16;
                int y = (2 * gy + 1) * height / 16;
                const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                // Alpha is ignored, and a pure white spot inside a picture counts as uncovered
                // too.
                if (!(p[0] == 255 && p[1] == 255 && p[2] == 255)) {
                    ++covered;
                }
            }
        }
        return covered / 64.0;
    }
};

TEST_F(GameSceneDrawTest, TheHomeScreenLoadsInAFewFramesAndItsPicturesCoverTheScreen) {
    ASSERT_NE(renderer(), nullptr);
    changer()->changeScene(2, 0);
    step();
    EXPECT_EQ(state(), State::FLOW_GAME_LOAD);
    // The six cameras and the five kinds of hamster data come one per frame.
    EXPECT_TRUE(stepUntil([] { return state() == State::FLOW_GAME_START; }, 10));
    // Of the 64 samples at least 58 must be covered, since 57.6 is the limit; this leaves a little
    // room for white in the pictures.
    EXPECT_GT(coveredShare(), 0.9);
    EXPECT_TRUE(noPlaceholders());
}

TEST_F(GameSceneTest, EveryFifthEntryCountsTowardsTheFullScreenAdvert) {
    // The launch set-up leaves 4: the first entry stores 5, the second shows the advert and
    // starts again from 1.
    const int expected[] = {5, 1, 2, 3, 4, 5, 1};
    for (int entry = 0; entry < 7; ++entry) {
        SCOPED_TRACE(entry + 1);
        enterHome();
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INTERSTITIAL_COUNT), expected[entry]);
    }
}

TEST_F(GameSceneTest, AfterALaunchTheSecondAndSeventhEntriesShowTheAdvert) {
    if (!startBridgeLog()) {
        GTEST_SKIP() << "no Java VM in this build";
    }
    const hamcam::test::BridgeLogRecorder& bridge = bridgeLog();
    std::vector<int> shown;
    for (int entry = 1; entry <= 7; ++entry) {
        // Comparing the count before and after ties an advert to the entry that caused it, which a
        // total at the end could not do.
        int before = bridge.count("viewInterstitialAd");
        enterHome();
        if (bridge.count("viewInterstitialAd") > before) {
            shown.push_back(entry);
        }
    }
    EXPECT_EQ(shown, (std::vector<int>{2, 7}));
    // The screen view is reported once per entry, whether or not an advert was shown.
    EXPECT_EQ(bridge.count("sendView\tGameScene(Android)"), 7);
}

// Closing a pushed screen returns to the home screen that was already there, so the count must not
// move; otherwise visiting other screens would bring the advert sooner.
TEST_F(GameSceneTest, PushedScreensClosingDoNotCountAnotherEntry) {
    enterHome();
    int count = store().getInt(DataKey::DATAKEY_INTERSTITIAL_COUNT);
    changer()->pushScene(1, 0, State::FLOW_GAME_START);
    step(3);
    changer()->popScene();
    step(3);
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INTERSTITIAL_COUNT), count);
}

} // namespace
