/*
 * Plays through the reward-movie offer on a small home screen: when its button shows, what its
 * panel promises and what a tap on each button does. Tests seed the stored camera and catch
 * counts, open the screen, tap at fixed points and then read the game state, the settings store
 * and the widgets. The offer is open for a few catches after every ten per camera, and a stored
 * flag keeps a taken offer hidden until that window is over. The last group runs against a Java
 * activity, where the movie takes time and the reward waits for its end.
 */
#include "bridge/NativeCodeLauncher.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "game/AdMovieTestScene.h"
#include "game/GameAdMovieButton.h"
#include "game/GameAdMoviePointLabel.h"
#include "game/GameAdMovieSeeButton.h"
#include "lib/SingletonGameState.h"
#include "lib/Sound.h"
#include "lib/tool/text/TextSprite.h"
#include "support/GameScreenFixture.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>

namespace hamcam::test {
namespace {

using data::DataKey;
using data::GameTag;
using data::State;

// Where the player taps: the offer button, and the panel's see and close buttons.
const engine::Vec2 kOffer{64, 776};
// The panel's buttons lie at the same height, so x alone tells see from close.
const engine::Vec2 kSee{170, 230};
const engine::Vec2 kClose{470, 230};

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

// What the tests look at on the offer's home screen.
struct OfferScreen {
    // Null until open() has run; the accessors below go through it and must not be called earlier.
    AdMovieTestScene* scene = nullptr;

    // Builds the screen and runs its first frames of play.
    void open(HeadlessEngine& engine) {
        // The state is set before the scene is made. Tests seed the store before calling open(),
        // so the first frames already see those values.
        lib::SingletonGameState::getInstance()->changeState(State::FLOW_GAME_CREATE_CLASS);
        scene = AdMovieTestScene::create();
        engine.runScene(BaseScene::createScene(scene));
        engine.step(2);
    }
    game::GameAdMovieButton* offer() const {
        // The cast gives null if the child is missing or of another type.
        return dynamic_cast<game::GameAdMovieButton*>(
            scene->getChildByTag(GameTag::GAME_CLASS_BUTTON_ADMOVIE));
    }
    engine::Node* panel() const { return scene->getChildByTag(GameTag::GAME_CLASS_ADMOVIE); }
    game::GameAdMoviePointLabel* points() const {
        return dynamic_cast<game::GameAdMoviePointLabel*>(
            panel()->getChildByTag(GameTag::GAME_CLASS_ADMOVIE_POINT));
    }
    game::GameAdMovieSeeButton* see() const {
        return dynamic_cast<game::GameAdMovieSeeButton*>(
            panel()->getChildByTag(GameTag::GAME_CLASS_ADMOVIE_BUTTON_SEE));
    }
    // Visible and able to take taps are separate properties of the button, and an offer needs
    // both.
    bool offered() const { return offer()->isVisible() && !offer()->isDisableButton(); }
};

// Stored values of a game with `cameras` open cameras after `catches` camera taps.
void seed(int cameras, int catches) {
    store().setInt(DataKey::DATAKEY_INT_CAMERA_OPEN, cameras);
    store().setInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM, catches);
    // False means that no offer has been taken in the current window.
    store().setBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH, false);
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 0);
}

class AdMovieOfferTest : public GameScreenFixture {
protected:
    void TearDown() override {
        // The screen holds a bare scene pointer, so it is cleared before the base class tears the
        // engine down.
        screen = {};
        GameScreenFixture::TearDown();
    }
    // The catch count as a return from a harvest leaves it.
    void catches(int n) {
        store().setInt(DataKey::DATAKEY_INT_HAMSTER_CATCH_NUM, n);
        // The button looks at the count during a frame, so the new value shows after this step.
        step();
    }
    // Opens the panel with a tap on the offer; the panel's buttons take taps from the next
    // frame on.
    void takeOffer() {
        tap(kOffer);
        step(2);
    }

    OfferScreen screen;
};

TEST_F(AdMovieOfferTest, WithTwoCamerasTheOfferShowsFromTheTwentiethToTheTwentySecondTap) {
    seed(2, 0);
    screen.open(headless());
    // Indexed by n - 19. Two cameras open the window at 2 * 10 = 20 and keep it open for two
    // catches more, up to 22.
    const bool shownAt[] = {false, true, true, true, false};
    for (int n = 19; n <= 23; ++n) {
        if (n == 23) {
            // Left over from an offer taken in this window.
            store().setBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH, true);
        }
        // At 23 this frame finds the count outside the window and clears the flag set just above,
        // which the check after the loop confirms.
        catches(n);
        EXPECT_EQ(screen.offered(), shownAt[n - 19]) << n;
        // Checked separately because offered() would also be false for a button that is visible
        // but disabled.
        EXPECT_EQ(screen.offer()->isVisible(), shownAt[n - 19]) << n;
    }
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH));
    // 40 is the next multiple of 20. The offer returns because the flag was cleared in between.
    catches(40);
    EXPECT_TRUE(screen.offered());
}

TEST_F(AdMovieOfferTest, AnOfferTakenAndDeclinedStaysHiddenForTheRestOfItsWindow) {
    seed(2, 21);
    screen.open(headless());
    ASSERT_TRUE(screen.offered());
    EXPECT_FALSE(screen.panel()->isVisible());

    takeOffer();
    EXPECT_EQ(state(), State::FLOW_GAME_ADMOVIE);
    // Taking the offer sets the flag at once, before the player has chosen see or close.
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH));
    EXPECT_TRUE(screen.panel()->isVisible());
    EXPECT_EQ(screen.points()->getNumData(), 100);

    tap(kClose);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    // The state changes with the tap itself, but the panel and the button follow in the next
    // frame.
    step();
    EXPECT_FALSE(screen.panel()->isVisible());
    EXPECT_FALSE(screen.offered());
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD), 0) << "no reward";

    // Still inside the window 20 to 22, so the flag keeps the offer hidden although the count has
    // changed.
    catches(22);
    EXPECT_FALSE(screen.offered());
    // A hidden offer takes no tap.
    tap(kOffer);
    step();
    EXPECT_EQ(state(), State::FLOW_GAME_START);

    catches(23);
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH));
    catches(40);
    EXPECT_TRUE(screen.offered()) << "the next window offers again";
}

TEST_F(AdMovieOfferTest, AnOfferTakenBeforeARestartStaysHiddenInItsWindow) {
    seed(2, 21);
    // Set before the screen is built, as if left by an earlier run. Opening at 21, inside the
    // window, must neither show the offer nor clear the flag.
    store().setBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH, true);
    screen.open(headless());
    EXPECT_FALSE(screen.offered());
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_ADMOVIE_PUSH));
}

TEST_F(AdMovieOfferTest, TheOfferWaitsWhileTheHomeScreenIsInAnotherPhase) {
    seed(2, 19);
    screen.open(headless());
    lib::SingletonGameState::getInstance()->changeState(State::FLOW_GAME_FEVER);
    // 20 opens the window, but the fever phase holds the offer back.
    catches(20);
    EXPECT_FALSE(screen.offered());
    lib::SingletonGameState::getInstance()->changeState(State::FLOW_GAME_START);
    // The count has not changed since, so returning to the start phase is enough to bring the
    // offer out.
    step();
    EXPECT_TRUE(screen.offered());
}

// Without a reward movie ready (here: no Java side at all) the advert path pays at once.
struct RewardCase {
    int cameras;
    int points;
};

class AdMovieRewardTableTest : public AdMovieOfferTest,
                               public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdMovieRewardTableTest, ThePanelOffersThePointsOfTheOpenCamerasAndPaysThem) {
    const RewardCase& c = GetParam();
    // The window's length uses a camera count held between 2 and 6: 0 cameras gives 20 catches and
    // 7 gives 60.
    const int window = 10 * std::clamp(c.cameras, 2, 6);
    seed(c.cameras, window);
    // Something other than zero, so that replacing and adding differ: with two cameras the result
    // must be 100, not 107.
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 7);
    screen.open(headless());
    ASSERT_TRUE(screen.offered());
    takeOffer();
    ASSERT_EQ(state(), State::FLOW_GAME_ADMOVIE);
    EXPECT_EQ(screen.points()->getNumData(), c.points);
    // One glyph for each digit, so 1200 needs four.
    EXPECT_EQ(screen.points()->getTextSprite()->getTextCount(),
              static_cast<int>(std::to_string(c.points).size()));

    tap(kSee);
    // Checked without a step in between: the payment and the return to the start phase happen
    // within the tap.
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD), c.points)
        << "the reward replaces what was pending";
    step();
    EXPECT_FALSE(screen.panel()->isVisible());
}

// The last two cases lie outside the table of rewards. Unlike the window, the reward doesn't use
// the nearest valid count: 7 cameras get 100 points, not the 6000 of 6.
INSTANTIATE_TEST_SUITE_P(Cameras, AdMovieRewardTableTest,
                         ::testing::Values(RewardCase{2, 100}, RewardCase{3, 400},
                                           RewardCase{4, 1200}, RewardCase{5, 3000},
                                           RewardCase{6, 6000}, RewardCase{0, 100},
                                           RewardCase{7, 100}),
                         [](const ::testing::TestParamInfo<RewardCase>& param) {
                             // The camera count serves as the test's name, so it has to be unique
                             // in the list and can't be negative.
                             return std::to_string(param.param.cameras);
                         });

TEST(AdMovieOfferWindow, OpensAfterEveryTenTapsPerCameraForAsManyTapsAsCameras) {
    struct Case {
        // The expected results follow one rule: with the cameras held between 2 and 6, the count
        // must have reached ten times that number, and the remainder after dividing by it may be
        // at most the number of cameras. 42 with 2 cameras leaves 2 and is open; 34 with 3 leaves
        // 4 and is closed. INT_MAX leaves 7 both for 20 and for 60, so it is closed even with the
        // most cameras.
        int catches;
        int cameras;
        bool open;
    } cases[] = {
        {0, 2, false},       {19, 2, false},      {20, 2, true},
        {22, 2, true},       {23, 2, false},      {42, 2, true},
        {29, 3, false},      {30, 3, true},       {33, 3, true},
        {34, 3, false},      {60, 6, true},       {66, 6, true},
        {67, 6, false},      {-20, 2, false},     {20, 0, true},
        {20, -5, true},      {60, 1000, true},    {INT_MAX, 2, false},
        {INT_MIN, 6, false}, {20, INT_MIN, true}, {INT_MAX, INT_MAX, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game::GameAdMovieButton::isOfferWindow(c.catches, c.cameras), c.open)
            << c.catches << " taps, " << c.cameras << " cameras";
    }
}

// The reward paths through the desktop Java activity, whose movie is ready two seconds after it
// was asked for and ends three seconds after it was started.
class AdMovieBridgeTest : public AdMovieOfferTest {
protected:
    void SetUp() override {
        AdMovieOfferTest::SetUp();
        // Skipping returns from SetUp and the test body isn't run, so nothing below may be needed
        // by the teardown.
        if (!startBridgeLog()) {
            GTEST_SKIP() << "no Java VM in a build with AddressSanitizer";
        }
        store().setBool(data::CommonDataKey::DATAKEY_BOOL_SOUND, true);
        // Music has to be playing, or the later checks on pausing and resuming would have nothing
        // to show.
        lib::Sound::playBGM(data::SoundData::BGM_GAME, true);
        seed(2, 20);
        // Must follow seed(), which sets the pending points to 0.
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, 55);
    }
    // Hides the base class's version and also opens the screen, so a test can wait for the movie
    // before there is a screen.
    void takeOffer() {
        screen.open(headless());
        ASSERT_TRUE(screen.offered());
        tap(kOffer);
        step(2);
        ASSERT_EQ(state(), State::FLOW_GAME_ADMOVIE);
    }
    int calls(const std::string& method) const {
        const std::vector<std::string> lines = bridgeLog().lines();
        // Counts lines that equal the method name exactly, so the name must be passed without
        // arguments.
        return static_cast<int>(std::count(lines.begin(), lines.end(), method));
    }
    static int pending() { return store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD); }
};

TEST_F(AdMovieBridgeTest, AWatchedMoviePaysWhenItEndsAndTheMusicComesBack) {
    NativeCodeLauncher::createMovieReward();
    // The movie is ready after two seconds; the extra tenth keeps the tap off the boundary.
    stepSeconds(2.1);
    takeOffer();

    tap(kSee);
    EXPECT_EQ(calls("playMovieReward"), 1);
    EXPECT_TRUE(screen.see()->isMoviePlaying());
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    step();
    // While it plays the panel stays, and neither of its buttons starts or closes anything.
    tap(kSee);
    tap(kClose);
    // With the few frames before it this stays below the movie's three seconds, so nothing has
    // been paid and 55 is still pending.
    stepSeconds(2.5);
    EXPECT_EQ(state(), State::FLOW_GAME_ADMOVIE);
    EXPECT_EQ(pending(), 55);
    EXPECT_TRUE(screen.panel()->isVisible());

    // Brings the total to just over 3.1 seconds, past the movie's end.
    stepSeconds(0.6);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(pending(), 100);
    EXPECT_FALSE(screen.see()->isMoviePlaying());
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    // Still one, so the second tap on see did not start the movie again.
    EXPECT_EQ(calls("playMovieReward"), 1);
    EXPECT_EQ(calls("viewInterstitialAd"), 0);

    // The movie is asked about no more.
    const int checks = calls("isEndMovieReward");
    stepSeconds(1);
    // A count that stays the same over a second of frames shows that polling stopped once the
    // reward was paid.
    EXPECT_EQ(calls("isEndMovieReward"), checks);
}

TEST_F(AdMovieBridgeTest, WithoutAReadyMovieAFullScreenAdvertPaysAtOnce) {
    // No movie was asked for beforehand, so none is ready and the see button takes the advert
    // path, paying within the tap.
    takeOffer();
    tap(kSee);
    EXPECT_EQ(calls("viewInterstitialAd"), 1);
    EXPECT_EQ(calls("playMovieReward"), 0);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_EQ(pending(), 100);
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
}

} // namespace
} // namespace hamcam::test
