#include "app/AppDelegate.h"
#include "app/BootScene.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/State.h"
#include "engine/Random.h"
#include "lib/tool/PauseTimer.h"
#include "support/GameScreenFixture.h"

#include <cstdlib>

#include <ostream>
#include <string>

using data::CommonDataKey;
using hamcam::test::GameScreenFixture;

namespace {

class AppLifecycleTest : public GameScreenFixture {
protected:
    // The launch itself brings the store up.
    bool startsFromLaunch() const override { return false; }

    void backgroundAt(const std::string& localTime, bool notifications) {
        engine::clock::setFakeNow(engine::clock::parseLocalDateTime("2024-04-01T" + localTime));
        store().setBool(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, notifications);
        app().applicationDidEnterBackground();
    }
    // What a home screen does once it has paid the time away and plays: from here on the
    // player is on it, so the next trip to the background starts a new time away.
    static void homeScreenHasPaid() {
        engine::RefPtr<lib::tool::PauseTimer> timer = lib::tool::PauseTimer::create();
        timer->settle();
    }
};

TEST_F(AppLifecycleTest, LaunchSetsTheScreenUpAndRunsTheBootScene) {
    director().setAnimationInterval(0.5);
    ASSERT_TRUE(launchApp());
    EXPECT_DOUBLE_EQ(director().getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director().getDesignResolutionSize(), engine::Size(640, 960));
    EXPECT_FALSE(director().isDisplayStats());
    // In its first frame the boot scene hands over to the logo, fading out of itself.
    step();
    auto* fade = dynamic_cast<engine::TransitionFade*>(director().getRunningScene());
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->getOutScene(), nullptr);
    ASSERT_EQ(fade->getOutScene()->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<BootScene*>(fade->getOutScene()->getChildren().front()), nullptr);
}

struct AlertCase {
    const char* time;
    const char* clockLine;
    const char* waitLine;
    int delay;
};

void PrintTo(const AlertCase& c, std::ostream* os) {
    *os << c.time;
}

class FeverAlertDelayTest : public AppLifecycleTest,
                            public ::testing::WithParamInterface<AlertCase> {};

// The notification is handed to the Java side; the three lines in the engine log show the
// arithmetic whether or not a VM is there to receive it.
TEST_P(FeverAlertDelayTest, LogsTheWayToTheNextFeverHour) {
    engine::LogCapture log;
    backgroundAt(GetParam().time, true);
    EXPECT_TRUE(log.contains(GetParam().clockLine));
    EXPECT_TRUE(log.contains(GetParam().waitLine));
    EXPECT_TRUE(log.contains(std::to_string(GetParam().delay) + "秒後"));
}

INSTANTIATE_TEST_SUITE_P(
    Times, FeverAlertDelayTest,
    ::testing::Values(AlertCase{"23:30:00", "現在時刻 23時30分", "12時間30分後", 45000},
                      AlertCase{"19:00:00", "現在時刻 19時0分", "0時間60分後", 3600},
                      AlertCase{"19:59:00", "現在時刻 19時59分", "0時間1分後", 60},
                      AlertCase{"11:59:00", "現在時刻 11時59分", "0時間1分後", 60},
                      AlertCase{"12:00:00", "現在時刻 12時0分", "7時間60分後", 28800},
                      AlertCase{"20:30:00", "現在時刻 20時30分", "15時間30分後", 55800}));

TEST_F(AppLifecycleTest, WithNotificationsOffTheBackgroundStillStampsAndPausesTheMusic) {
    engine::Audio::instance().playBackgroundMusic("bgm_game.ogg", true);
    ASSERT_TRUE(engine::Audio::instance().isBackgroundMusicPlaying());
    homeScreenHasPaid();
    engine::LogCapture log;
    backgroundAt("23:30:00", false);
    EXPECT_FALSE(log.contains("秒後"));
    EXPECT_EQ(store().getInt(CommonDataKey::DATAKEY_INT_PAUSE_TIME),
              static_cast<int>(engine::clock::now()));
    EXPECT_TRUE(engine::Audio::instance().isBackgroundMusicPaused());
    EXPECT_FALSE(director().isAnimating());
}

TEST_F(AppLifecycleTest, GoingToTheBackgroundTwiceKeepsTheLaterStampOnceAHomeScreenHasPaid) {
    homeScreenHasPaid();
    backgroundAt("10:00:00", false);
    homeScreenHasPaid();
    backgroundAt("10:05:00", false);
    EXPECT_EQ(store().getInt(CommonDataKey::DATAKEY_INT_PAUSE_TIME),
              static_cast<int>(engine::clock::parseLocalDateTime("2024-04-01T10:05:00")));
}

// Until a home screen pays, the time away runs from the first stamp: a second trip to the
// background (or one before any home screen of this launch) must not shorten it.
TEST_F(AppLifecycleTest, GoingToTheBackgroundAgainBeforeAnyHomeScreenPaidKeepsTheFirstStamp) {
    homeScreenHasPaid();
    backgroundAt("10:00:00", false);
    backgroundAt("10:05:00", false);
    EXPECT_EQ(store().getInt(CommonDataKey::DATAKEY_INT_PAUSE_TIME),
              static_cast<int>(engine::clock::parseLocalDateTime("2024-04-01T10:00:00")));
}

TEST_F(AppLifecycleTest, ComingBackRestartsFramesMusicAndEffects) {
    engine::Audio::instance().playBackgroundMusic("bgm_game.ogg", true);
    backgroundAt("10:00:00", false);
    engine::Audio::instance().pauseAllEffects();
    app().applicationWillEnterForeground();
    EXPECT_TRUE(director().isAnimating());
    EXPECT_TRUE(engine::Audio::instance().isBackgroundMusicPlaying());
    EXPECT_FALSE(engine::Audio::instance().effectsPaused());
}

class BootTest : public AppLifecycleTest {};

TEST_F(BootTest, BootWorkRunsOnceAndTheLogoSwitchesToTheHomeScreenOnceAfterOneSecond) {
    ASSERT_TRUE(launchApp());
    step();
    EXPECT_EQ(state(), data::State::FLOW_LOGO_CREATE_CLASS);
    EXPECT_GT(store().getInt(CommonDataKey::DATAKEY_INT_VERSION), 0);
    step();
    ASSERT_EQ(state(), data::State::FLOW_LOGO_START);
    // The boot scene goes on running during the fade; a second boot would make another logo.
    engine::RefPtr<engine::Node> logoLayer = runningLayer();
    step(29);
    EXPECT_EQ(runningLayer(), logoLayer.get());
    EXPECT_EQ(director().getRunningScene()->asTransition(), nullptr);

    // About 0.5 s since it loaded (the loading frame counts); the switch comes at 1 s.
    step(1, 0.25f);
    step(1, 0.2f);
    EXPECT_EQ(state(), data::State::FLOW_LOGO_START);
    step(1, 0.1f);
    EXPECT_EQ(state(), data::State::FLOW_GAME_CREATE_CLASS);
    // The home screen builds its cameras and hamster data one per frame while it loads.
    for (int frame = 0; frame < 30 && state() != data::State::FLOW_GAME_START; ++frame) {
        step();
    }
    EXPECT_EQ(state(), data::State::FLOW_GAME_START);
    // A first launch would open the tutorial over the home screen next; it counts as seen here.
    store().setBool(data::DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
    engine::RefPtr<engine::Node> homeLayer = runningLayer();
    step(40);
    EXPECT_EQ(runningLayer(), homeLayer.get());
    EXPECT_EQ(state(), data::State::FLOW_GAME_START);
    EXPECT_EQ(changer()->getSceneKind(), 2);
}

TEST_F(BootTest, SeedsTheRandomGeneratorWithTheBootSeed) {
    engine::random::setSeedOverride(1234);
    srand48(1234);
    long expected = lrand48();
    srand48(99);
    ASSERT_TRUE(launchApp());
    step();
    EXPECT_EQ(lrand48(), expected);
    engine::random::clearSeedOverride();
}

} // namespace
