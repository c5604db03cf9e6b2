#include "game/HomeScreenFixture.h"

namespace hamcam::test {
namespace {

// The home screen drawn: its pictures found, and the parts a player looks at really on screen.
class GameScreenshotTest : public HomeScreenTest {
protected:
    HeadlessEngine::Options options() const override { return drawn(); }

    // Parts of the home screen (see expectDrawn), or of `parent` in it.
    void expectDrawn(std::initializer_list<DrawnPart> parts, engine::Node* parent = nullptr) {
        GameScreenFixture::expectDrawn(parent != nullptr ? parent : home(), parts);
    }
};

const engine::Rect kScreen(0, 0, 640, 960);

TEST_F(GameScreenshotTest, TheHomeScreenShowsItsInformationCamerasAndButtons) {
    ASSERT_NE(renderer(), nullptr);
    enterHome();
    stepSeconds(1);
    EXPECT_TRUE(saveScreenshot("game.png"));
    EXPECT_TRUE(noPlaceholders());
    expectDrawn({
        // The balance's digits at the left of the top band, the message below them.
        {"points", GameTag::GAME_CLASS_INFO_POINT_STAR, 150, {80, 890, 400, 70}},
        {"message", GameTag::GAME_CLASS_LABEL_MESSAGE, 1500, {0, 830, 640, 70}},
        {"tutorial button", GameTag::GAME_CLASS_BUTTON_TUTORIAL, 1000, {460, 880, 90, 80}},
        {"option button", GameTag::GAME_CLASS_BUTTON_OPTION, 1000, {540, 880, 100, 80}},
        {"cameras", GameTag::GAME_CLASS_LIVECAMERA_MANAGER, 100000, {0, 200, 640, 660}},
    });
    // The first camera shows its hamster in its own frame.
    ASSERT_TRUE(showsHamster(0));
    const engine::Vec2 at = cameraPoint(0);
    const Footprint first = footprint(camera(0));
    EXPECT_GE(first.pixels, 10000) << describe(first);
    EXPECT_TRUE(engine::Rect(at.x - 100, at.y - 100, 200, 200).containsPoint(first.bounds.origin))
        << describe(first);
}

class FeverScreenshotTest : public GameScreenshotTest {
protected:
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o = drawn();
        o.startTime = "2024-04-01T11:59:58";
        return o;
    }
};

TEST_F(FeverScreenshotTest, AtNoonTheFeverBannerAndIlluminationsShow) {
    ASSERT_NE(renderer(), nullptr);
    enterHome();
    stepSeconds(2.5);
    EXPECT_TRUE(saveScreenshot("game_fever_eyecatch.png"));
    // The banner sweeps in from the right.
    expectDrawn({{"eyecatch", GameTag::GAME_CLASS_EYECATCH_FEVER, 60000, kScreen}});
    ASSERT_TRUE(stepUntil([] { return store().getBool(DataKey::DATAKEY_BOOL_FEVER); }, 600));
    stepSeconds(2);
    EXPECT_TRUE(saveScreenshot("game_fever.png"));
    // The lights round the screen and the countdown band over the message.
    expectDrawn({{"illuminations", GameTag::GAME_CLASS_FEVER_TURNOFF, 5000, kScreen},
                 {"countdown", GameTag::GAME_CLASS_INFO_FEVER_SPRITE, 5000, {80, 820, 480, 80}}});
    EXPECT_TRUE(noPlaceholders());
}

// The information band during the fever: a nine-digit balance, the countdown band below it and
// the garlands of bulbs, which hang under the band. The cameras are hidden: the image holds the
// pictures that must keep clear of each other (each of the two bulb pictures in turn).
TEST_F(FeverScreenshotTest, TheBulbsKeepClearOfTheBalanceAndTheCountdown) {
    ASSERT_NE(renderer(), nullptr);
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 123456789);
    enterHome();
    ASSERT_TRUE(stepUntil([] { return store().getBool(DataKey::DATAKEY_BOOL_FEVER); }, 600));
    ASSERT_TRUE(stepUntilState(State::FLOW_GAME_FEVER, 60));
    ASSERT_TRUE(stepUntilState(State::FLOW_GAME_START, 60 * 8));
    engine::Node* cameras = homeActor<engine::Node>(GameTag::GAME_CLASS_LIVECAMERA_MANAGER);
    ASSERT_NE(cameras, nullptr);
    stepSeconds(0.5);
    cameras->setVisible(false);
    EXPECT_TRUE(matchesExpected("game", "fever_band_lit1", {0, 760, 640, 200}));
    stepSeconds(1.0);
    cameras->setVisible(false);
    EXPECT_TRUE(matchesExpected("game", "fever_band_lit2", {0, 760, 640, 200}));
    EXPECT_TRUE(noPlaceholders());
}

TEST_F(GameScreenshotTest, TheRewardMovieOfferAndItsPanelShow) {
    ASSERT_NE(renderer(), nullptr);
    store().setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, 2);
    store().setInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM, 20);
    enterHome();
    step(2);
    expectDrawn({{"offer", GameTag::GAME_CLASS_BUTTON_ADMOVIE, 3000, {0, 700, 130, 140}}});
    tap({64, 776}); // the offer button
    step(30);
    EXPECT_EQ(state(), State::FLOW_GAME_ADMOVIE);
    EXPECT_TRUE(saveScreenshot("game_admovie.png"));
    expectDrawn({{"panel", GameTag::GAME_CLASS_ADMOVIE, 150000, {30, 160, 580, 640}}});
    engine::Node* panel = homeActor<engine::Node>(GameTag::GAME_CLASS_ADMOVIE);
    // The reward in its field, the two buttons side by side below it.
    expectDrawn({{"points", GameTag::GAME_CLASS_ADMOVIE_POINT, 500, {300, 310, 160, 60}},
                 {"see", GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE, 8000, {50, 170, 240, 120}},
                 {"close", GameTag::GAME_CLASS_ADMOVIE_BUTTON_CLOSE, 8000, {350, 170, 240, 120}}},
                panel);
    EXPECT_TRUE(noPlaceholders());
}

} // namespace
} // namespace hamcam::test
