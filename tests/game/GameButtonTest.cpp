/*
 * Drives the home screen by taps and frame steps to check its option and tutorial buttons, the
 * tutorial's opening by itself, and the hint label. Results are read from the scene changer, the
 * captured log and the store. A stored flag decides whether the tutorial still has to open, and
 * the fever flag decides whether the hint is visible, so tests write the store and then step
 * frames for the screen to react.
 */
#include "game/GameMessageLabel.h"
#include "game/GameMessageSelector.h"
#include "game/HomeScreenFixture.h"

#include "engine/LabelTTF.h"
#include "lib/Texts.h"

#include <algorithm>

using hamcam::test::HomeScreenTest;

namespace {

class GameButtonTest : public HomeScreenTest {
protected:
    // Whether the switcher was asked for scene `kind`: it is running now, or the build has no
    // such screen yet and said so.
    static bool asked(const engine::LogCapture& log, int kind) {
        // The logged text says that the scene does not exist yet, for example "シーン 12 はまだない" for
        // scene 12.
        return changer()->getSceneKind() == kind ||
               log.contains("シーン " + std::to_string(kind) + " はまだない");
    }
    // Counts log lines only; unlike asked, it does not look at which scene is running.
    static int askedCount(const engine::LogCapture& log, int kind) {
        const std::string line = "シーン " + std::to_string(kind) + " はまだない";
        return static_cast<int>(
            std::count_if(log.lines().begin(), log.lines().end(),
                          [&](const std::string& l) { return l.find(line) != std::string::npos; }));
    }
};

TEST_F(GameButtonTest, TheOptionAndTutorialButtonsOpenTheirScreens) {
    enterHome();
    step();
    struct Case {
        // On the 640 by 960 screen the option button's centre is (640 - 60, 960 - 30) = (580,
        // 930); the third case taps 25 points above it.
        engine::Vec2 point;
        int scene;
    };
    // Top right, at (right - 60, top - 30) and (right - 130, top - 30); their touch reaches 25
    // points further up and down than the picture.
    for (const Case& c : {Case{{580, 930}, 11}, Case{{510, 930}, 12}, Case{{580, 955}, 11}}) {
        SCOPED_TRACE(c.scene);
        // A fresh capture for each case, or the first tap's message for scene 11 would also
        // satisfy the third.
        engine::LogCapture log;
        tap(c.point);
        EXPECT_TRUE(asked(log, c.scene));
        // A return state is set only if a scene was opened over the home screen; popping it brings
        // the buttons back for the next tap.
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer()->popScene();
        }
        step(2);
    }
}

TEST_F(GameButtonTest, OnTheFirstVisitTheTutorialOpensByItselfOnceAfterAThirdOfASecond) {
    // Has to be written before the home screen is entered, so that the visit counts as the first.
    store().setBool(DataKey::DATAKEY_BOOL_TUTORIAL_START, false);
    engine::LogCapture log;
    enterHome();
    step(15); // 0.25 s
    EXPECT_EQ(askedCount(log, 12), 0);
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_TUTORIAL_START));
    // 15 + 5 = 20 frames at 60 a second, a third of a second.
    step(5);
    EXPECT_TRUE(asked(log, 12));
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_TUTORIAL_START));
    if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
        changer()->popScene();
    }
    // Drops the first opening's message, so that the count below sees only a second one.
    log.clear();
    stepSeconds(2);
    EXPECT_EQ(askedCount(log, 12), 0);
}

// Leaves the flag alone: the fixture's store has to start with the tutorial already seen.
TEST_F(GameButtonTest, AfterTheTutorialHasBeenSeenItNeverOpensByItself) {
    engine::LogCapture log;
    enterHome();
    stepSeconds(2);
    EXPECT_EQ(askedCount(log, 12), 0);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
}

TEST(GameMessageSelector, EachRandomValuePicksOneOfTheFiveHints) {
    // Five equal bands of 0.2: 0.79 x 5 = 3.95 gives 3. The value 1.0 would give 5, past the last
    // hint, and has to come back as 0.
    const std::pair<double, int> cases[] = {{0.0, 0},  {0.19, 0}, {0.2, 1},    {0.5, 2},
                                            {0.79, 3}, {0.8, 4},  {0.9999, 4}, {1.0, 0}};
    for (auto [r, index] : cases) {
        SCOPED_TRACE(r);
        EXPECT_EQ(game::GameMessageSelector::selectIndex(r), index);
    }
}

TEST_F(GameButtonTest, OneHintShowsAndMakesWayForFeverTime) {
    enterHome();
    step();
    auto* label = homeActor<game::GameMessageLabel>(GameTag::GAME_CLASS_LABEL_MESSAGE);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(label->getLabel(), nullptr);
    // The hint is picked at random, so any of the Japanese texts is accepted.
    std::vector<std::string> hints;
    for (const char* key : game::GameMessageSelector::MESSAGE_ARRAY) {
        hints.push_back(lib::Texts::get(key, lib::Language::Code::Ja));
    }
    EXPECT_NE(std::find(hints.begin(), hints.end(), label->getLabel()->getString()), hints.end())
        << label->getLabel()->getString();
    EXPECT_EQ(hints[1], "一日に何回かFEVERTIMEがあるぞ。");
    EXPECT_TRUE(label->isVisible());
    store().setBool(DataKey::DATAKEY_BOOL_FEVER, true);
    // The fever is stamped as starting now; the label must hide on the next frame and return on
    // the first one after the flag clears.
    store().setInt(DataKey::DATAKEY_INT_FEVER_START_TIME, now());
    step();
    EXPECT_FALSE(label->isVisible());
    store().setBool(DataKey::DATAKEY_BOOL_FEVER, false);
    step();
    EXPECT_TRUE(label->isVisible());
}

} // namespace
