#include "data/CommonDataKey.h"
#include "data/State.h"
#include "lib/tool/PauseTimer.h"
#include "support/GameScreenFixture.h"

using data::CommonDataKey;
using data::State;
using hamcam::test::GameScreenFixture;

namespace {

class PlayTimeTest : public GameScreenFixture {
protected:
    static float playTime() { return store().getFloat(CommonDataKey::DATAKEY_FLOAT_PLAY_TIME); }
};

TEST_F(PlayTimeTest, LeavingAScreenAddsTheSecondsItsFramesRan) {
    store().setFloat(CommonDataKey::DATAKEY_FLOAT_PLAY_TIME, 100.0f);
    changer()->changeScene(2, 0);
    step(1, 0.25f); // builds the screen and its timer, which counts from the next frame
    step(50, 0.25f);
    changer()->changeScene(2, 0);
    EXPECT_FLOAT_EQ(playTime(), 112.5f);
}

TEST_F(PlayTimeTest, APushedScreensSecondsSurviveLeavingTheScreenBelow) {
    changer()->changeScene(2, 0);
    step(1, 0.5f);
    step(20, 0.5f); // 10 s on the home screen
    changer()->pushScene(1, 0, State::FLOW_GAME_START);
    EXPECT_FLOAT_EQ(playTime(), 10.0f);
    step(1, 0.25f);
    step(2, 0.25f); // 0.5 s on the pushed screen; the covered home screen stands still
    changer()->popScene();
    EXPECT_FLOAT_EQ(playTime(), 10.5f);
    step(4, 0.5f); // 2 s more on the home screen
    changer()->changeScene(2, 0);
    EXPECT_FLOAT_EQ(playTime(), 12.5f);
}

class PauseTimerTest : public GameScreenFixture {};

TEST_F(PauseTimerTest, TellsTheSecondsSinceTheLatestStamp) {
    std::time_t t = engine::clock::now();
    engine::RefPtr<lib::tool::PauseTimer> timer = lib::tool::PauseTimer::create();
    timer->pauseTime();
    EXPECT_EQ(store().getInt(CommonDataKey::DATAKEY_INT_PAUSE_TIME), static_cast<int>(t));
    engine::clock::advanceFake(3600);
    EXPECT_EQ(timer->getSpendTime(), 3600);
    timer->pauseTime();
    engine::clock::advanceFake(-60);
    EXPECT_EQ(timer->getSpendTime(), -60);
}

} // namespace
