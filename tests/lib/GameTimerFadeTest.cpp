#include "support/GameScreenFixture.h"

#include <ostream>

namespace {

using data::State;
using hamcam::test::GameScreenFixture;
using SceneId = data::ChangeSceneData;

// Frame sums of 1/60 s drift by far less than this; a frame counted twice or lost is 0.0167 s.
constexpr float kTolerance = 1e-3f;

enum class Leave { Push, Change };

struct FadeCase {
    const char* name;
    Leave how;
    float fade;
};

void PrintTo(const FadeCase& c, std::ostream* out) {
    *out << c.name;
}

const FadeCase kFades[] = {
    {"push_without_fade", Leave::Push, 0.0f},
    {"push_with_half_second_fade", Leave::Push, 0.5f},
    {"push_with_one_second_fade", Leave::Push, 1.0f},
    {"switch_with_half_second_fade", Leave::Change, 0.5f},
};

// The seconds a player spends on screens add up to the stored play time once each, whichever
// way the screens take over from one another.
class GameTimerFadeTest : public GameScreenFixture, public ::testing::WithParamInterface<FadeCase> {
protected:
    static float playTime() {
        return store().getFloat(data::CommonDataKey::DATAKEY_FLOAT_PLAY_TIME);
    }

    // On the home screen with everything it counted so far stored: the play time to count from.
    float startOnHomeScreen() {
        enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
        changer()->pauseTimer();
        return playTime();
    }
};

// Home 2 s, then the next screen 3 s (its fade included), and for a push 1 s back home: the
// fade belongs to the screen coming in, never to the one it covers as well.
TEST_P(GameTimerFadeTest, EverySecondOnScreenIsCountedOnce) {
    const FadeCase& c = GetParam();
    const float start = startOnHomeScreen();
    stepSeconds(2.0);
    if (c.how == Leave::Push) {
        push(SceneId::SCENE_OPTION, c.fade);
    } else {
        changer()->changeScene(SceneId::SCENE_GAME, c.fade);
    }
    step(); // builds the next screen; its timer counts from the frame after
    stepSeconds(3.0);
    float expected = start + 5.0f;
    if (c.how == Leave::Push) {
        pop();
        EXPECT_EQ(state(), State::FLOW_GAME_START);
        stepSeconds(1.0);
        expected += 1.0f;
    }
    changer()->pauseTimer();
    EXPECT_NEAR(playTime(), expected, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Fades, GameTimerFadeTest, ::testing::ValuesIn(kFades),
                         [](const ::testing::TestParamInfo<FadeCase>& param) {
                             return std::string(param.param.name);
                         });

class GameTimerMidFadeTest : public GameTimerFadeTest {};

// A screen left while it is still fading in has counted the fade so far, and saves it.
TEST_F(GameTimerMidFadeTest, AScreenLeftWhileFadingInSavesItsSeconds) {
    const float start = startOnHomeScreen();
    stepSeconds(2.0);
    push(SceneId::SCENE_OPTION, 1.0f);
    step();
    stepSeconds(0.5);
    ASSERT_NE(director().getRunningScene()->asTransition(), nullptr) << "the fade is over";
    changer()->pauseTimer();
    EXPECT_NEAR(playTime(), start + 2.5f, kTolerance);
}

// Two round trips to the option screen, as a player flicks it open and shut: no second is added
// twice however often the home screen is covered and uncovered.
TEST_F(GameTimerMidFadeTest, RepeatedFadedRoundTripsAddUpExactly) {
    const float start = startOnHomeScreen();
    for (int trip = 0; trip < 3; ++trip) {
        stepSeconds(1.0);
        push(SceneId::SCENE_OPTION, 0.5f);
        step();
        stepSeconds(1.0);
        pop();
    }
    stepSeconds(1.0);
    changer()->pauseTimer();
    EXPECT_NEAR(playTime(), start + 7.0f, kTolerance);
}

} // namespace
