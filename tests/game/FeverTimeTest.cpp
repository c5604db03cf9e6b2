/*
 * Drives the home scene frame by frame under a fake clock and checks when a fever starts, how long
 * it runs and what shows meanwhile. A test seeds the settings store, opens the scene at a chosen
 * local time and steps frames; the scene's parts answer through the stored flags, the flow state
 * and their own visibility. A trigger hands the screen to the eyecatch for six seconds, after
 * which the start time is stored again and the one-minute countdown begins. Seeding has to come
 * before opening, because the first frames of play already act on the stored values.
 */
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/State.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "game/FeverAnimationHamster.h"
#include "game/FeverEyecatch.h"
#include "game/FeverShineBack.h"
#include "game/FeverTestScene.h"
#include "game/FeverTurnOff.h"
#include "game/GameFeverTime.h"
#include "lib/SingletonGameState.h"
#include "lib/tool/text/TextSprite.h"
#include "support/GameScreenFixture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ctime>
#include <string>

namespace hamcam::test {
namespace {

using data::DataKey;
using data::GameTag;
using data::State;

// Reads wall-clock text as local time, which is what the fever hours are measured in. The check is
// non-fatal because googletest's fatal assertions need a void function, so after a bad string the
// test goes on and fails with the text shown.
std::time_t at(const std::string& localTime) {
    bool ok = false;
    std::time_t t = engine::clock::parseLocalDateTime(localTime, &ok);
    EXPECT_TRUE(ok) << localTime;
    return t;
}

// Minutes of frames, logic only: nothing here needs them drawn.
class FeverTimeTest : public GameScreenFixture {
protected:
    // The scene pointer is cleared before the base fixture tears down, so nothing can reach the
    // scene through it afterwards.
    void TearDown() override {
        scene_ = nullptr;
        GameScreenFixture::TearDown();
    }

    // The stored values of a launch: no fever running, none started in this run.
    static void seed(int feverStart, bool tutorialSeen) {
        // Pass INIT_VALUE_INT for a player who has never had a fever; any other value is taken as
        // the second in which the last one started.
        store().setInt(DataKey::DATAKEY_INT_FEVER_START_TIME, feverStart);
        store().setBool(DataKey::DATAKEY_BOOL_TUTORIAL_START, tutorialSeen);
        store().setBool(DataKey::DATAKEY_BOOL_FEVER, false);
        store().setBool(DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START, false);
        store().setBool(DataKey::DATAKEY_BOOL_EYECATCH_FEVER, false);
    }

    // Builds the home screen at `now` and runs its first frames of play: one to build, one in
    // which the fever clock can trigger and one in which the eyecatch answers.
    void openHome(std::time_t now) {
        // The clock is set before the scene exists, so that the very first frame that looks at the
        // hour already sees the test's time.
        engine::clock::setFakeNow(now);
        setState(State::FLOW_GAME_CREATE_CLASS);
        scene_ = FeverTestScene::create();
        runScene(BaseScene::createScene(scene_));
        step(3);
    }

    static bool fever() { return store().getBool(DataKey::DATAKEY_BOOL_FEVER); }
    static int storedStart() { return store().getInt(DataKey::DATAKEY_INT_FEVER_START_TIME); }
    // Usable only after openHome(), since scene_ is null until then; the same holds for the other
    // lookups below.
    game::FeverEyecatch* eyecatch() const {
        return dynamic_cast<game::FeverEyecatch*>(
            scene_->getChildByTag(GameTag::GAME_CLASS_EYECATCH_FEVER));
    }
    game::FeverTurnOff* illuminations() const {
        return dynamic_cast<game::FeverTurnOff*>(
            scene_->getChildByTag(GameTag::GAME_CLASS_FEVER_TURNOFF));
    }
    engine::Node* band() const {
        return scene_->getChildByTag(GameTag::GAME_CLASS_INFO_FEVER_SPRITE);
    }
    // The labels are children of the band, not of the scene, so the tag is searched for there.
    BaseTextSprite* label(int tag) const {
        return dynamic_cast<BaseTextSprite*>(band()->getChildByTag(tag));
    }
    // The countdown as drawn: minutes and seconds, and the glyphs each label shows.
    std::string countdown() const {
        // For 65 seconds the numbers alone would read 1:5; the glyph counts show whether the
        // seconds are padded, as "1+2" means one drawn digit for minutes and two for seconds.
        BaseTextSprite* m = label(GameTag::GAME_CLASS_INFO_FEVER_MINUTS);
        BaseTextSprite* s = label(GameTag::GAME_CLASS_INFO_FEVER_SECOND);
        return std::to_string(m->getNumData()) + ":" + std::to_string(s->getNumData()) + " (" +
               std::to_string(m->getTextSprite()->getTextCount()) + "+" +
               std::to_string(s->getTextSprite()->getTextCount()) + " glyphs)";
    }
    // Frames until the whole-second clock shows `t`.
    void runUntil(std::time_t t) {
        // Stepping is what moves the fake clock, so this ends in the frame that reaches `t`, and
        // at once if `t` has passed. Callers step once more to give the scene a whole frame at the
        // new time.
        while (engine::clock::now() < t) {
            step();
        }
    }

    FeverTestScene* scene_ = nullptr;
};

// Follows one complete fever: waiting, trigger, eyecatch, countdown, end, and the quiet rest of
// the hour.
TEST_F(FeverTimeTest, AtNoonTheEyecatchPlaysAndTheFeverLastsAMinuteFromItsEnd) {
    seed(data::CommonConstData::INIT_VALUE_INT, true);
    openHome(at("2026-01-01T11:59:59"));
    // Three opening frames and 0.9 s make about 0.95 s, so the clock still reads 11:59:59 and
    // nothing may have started.
    stepSeconds(0.9);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_FALSE(fever());
    EXPECT_FALSE(band()->isVisible());
    EXPECT_FALSE(illuminations()->isVisible());
    EXPECT_GT(eyecatch()->getPositionX(), 640) << "the banner waits off screen";

    runUntil(at("2026-01-01T12:00:00"));
    step();
    EXPECT_EQ(state(), State::FLOW_GAME_FEVER);
    EXPECT_TRUE(fever());
    // This first stamp is the trigger time. It is replaced when the eyecatch ends, so it must be
    // checked before then.
    EXPECT_EQ(storedStart(), at("2026-01-01T12:00:00"));
    EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START));
    // The band is for play; the eyecatch has the screen.
    step();
    EXPECT_FALSE(band()->isVisible());
    EXPECT_TRUE(illuminations()->isVisible());

    // Sweep in, hold 4 s, sweep out: back to play 6 s after the trigger.
    stepSeconds(5.9);
    EXPECT_EQ(state(), State::FLOW_GAME_FEVER);
    // The two waits straddle the six-second mark: about 5.9 s after the trigger the eyecatch still
    // runs, and about 6.1 s after it play is back.
    stepSeconds(0.2);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_EYECATCH_FEVER));
    const std::time_t end = at("2026-01-01T12:00:06");
    EXPECT_EQ(storedStart(), end) << "the minute counts from the eyecatch's end";
    step();
    EXPECT_TRUE(band()->isVisible());
    EXPECT_EQ(countdown(), "1:0 (1+2 glyphs)");

    // One second before the end the fever must still run, with 60 - 59 = 1 second left. At 60 it
    // is over, so the minute includes second 59 but not second 60.
    runUntil(end + 59);
    step();
    EXPECT_TRUE(fever());
    EXPECT_EQ(countdown(), "0:1 (1+2 glyphs)");
    runUntil(end + 60);
    step();
    EXPECT_FALSE(fever());
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_FEVER_EYECATCH_START));
    EXPECT_EQ(countdown(), "0:0 (1+2 glyphs)") << "refreshed in the frame the fever ends";
    // The band and the lights follow the flag one frame later, which is why their visibility is
    // checked only after another step.
    step();
    EXPECT_FALSE(band()->isVisible());
    EXPECT_FALSE(illuminations()->isVisible());

    // Nothing more in this hour.
    stepSeconds(30);
    EXPECT_FALSE(fever());
    EXPECT_EQ(state(), State::FLOW_GAME_START);
}

// One launch of the app: the clock, what was stored from earlier and whether a fever is expected.
struct StartCase {
    const char* name;
    const char* now;
    const char* storedStart; // nullptr: none
    bool tutorialSeen;
    // Decides all three expectations: the fever flag, the flow state and whether the stored start
    // is overwritten.
    bool starts;
};

class FeverStartTest : public FeverTimeTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(FeverStartTest, AFeverStartsOncePerFeverHourAfterTheTutorial) {
    const StartCase& c = GetParam();
    const int start = c.storedStart != nullptr ? static_cast<int>(at(c.storedStart))
                                               : data::CommonConstData::INIT_VALUE_INT;
    seed(start, c.tutorialSeen);
    openHome(at(c.now));
    // Long enough for the trigger, yet short enough that the clock stays in the same second and
    // the eyecatch is still playing. A new start is therefore exactly the case's `now`.
    stepSeconds(0.5);
    EXPECT_EQ(fever(), c.starts);
    EXPECT_EQ(state(), c.starts ? State::FLOW_GAME_FEVER : State::FLOW_GAME_START);
    // Without a start the old stamp has to survive untouched, since it is what blocks a second
    // fever in the same hour.
    EXPECT_EQ(storedStart(), c.starts ? static_cast<int>(at(c.now)) : start);
}

// The cases pin both edges of an hour (11:59:59 no, 12:00:00 yes, 20:59:59 yes, 21:00:00 no). The
// repeats with a stamp of 12:05:06 show that hour, day and month all count: 12:30 on the same day
// is blocked, but 12:30 a day or a month later starts.
INSTANTIATE_TEST_SUITE_P(
    Hours, FeverStartTest,
    ::testing::Values(
        StartCase{"OneSecondBeforeNoon", "2026-01-01T11:59:59", nullptr, true, false},
        StartCase{"Noon", "2026-01-01T12:00:00", nullptr, true, true},
        StartCase{"LastSecondOfTheEveningHour", "2026-01-01T20:59:59", nullptr, true, true},
        StartCase{"AfterTheEveningHour", "2026-01-01T21:00:00", nullptr, true, false},
        StartCase{"RestartAfterThisHoursFever", "2026-01-01T12:30:00", "2026-01-01T12:05:06", true,
                  false},
        StartCase{"EveningAfterTheNoonFever", "2026-01-01T20:00:00", "2026-01-01T12:05:06", true,
                  true},
        StartCase{"SameHourOfTheNextDay", "2026-01-02T12:30:00", "2026-01-01T12:05:06", true, true},
        StartCase{"SameHourOfTheNextMonth", "2026-02-01T12:30:00", "2026-01-01T12:05:06", true,
                  true},
        StartCase{"TutorialNotSeen", "2026-01-01T12:00:00", nullptr, false, false}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return param.param.name; });

TEST_F(FeverTimeTest, TheNextFeverHourOfTheSameRunPlaysTheEyecatchAgain) {
    seed(data::CommonConstData::INIT_VALUE_INT, true);
    openHome(at("2026-01-01T12:00:00"));
    // Six seconds of eyecatch and sixty of fever make 66, so after 70 the first fever is
    // completely over.
    stepSeconds(70);
    ASSERT_FALSE(fever());
    ASSERT_EQ(state(), State::FLOW_GAME_START);

    // The clock jumps while the same scene keeps running, so whatever the first eyecatch left
    // behind must be reset by the second trigger. A fresh scene would not show that.
    engine::clock::setFakeNow(at("2026-01-01T20:00:00"));
    step(2);
    EXPECT_EQ(state(), State::FLOW_GAME_FEVER);
    EXPECT_GT(eyecatch()->getPositionX(), 640) << "the banner starts from the right again";
    EXPECT_TRUE(eyecatch()->getHamster()->getStillImage()->isVisible());
    stepSeconds(3);
    EXPECT_NEAR(eyecatch()->getPositionX(), 320, 0.5);
    EXPECT_FALSE(eyecatch()->getHamster()->getStillImage()->isVisible());
    // Together with the 3 s before, this passes the eyecatch's six seconds. The fever is still on
    // because its minute has only just begun.
    stepSeconds(3.1);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_TRUE(fever());
}

// Samples the banner's path from x beyond 640 through the centre at 320 to -640, with one second
// for each sweep and four of rest between.
TEST_F(FeverTimeTest, TheBannerSweepsAcrossWhileTheHamsterStartsDancing) {
    seed(data::CommonConstData::INIT_VALUE_INT, true);
    openHome(at("2026-01-01T20:00:00"));
    game::FeverEyecatch* banner = eyecatch();
    ASSERT_EQ(state(), State::FLOW_GAME_FEVER);
    game::FeverAnimationHamster* hamster = banner->getHamster();
    EXPECT_TRUE(hamster->getStillImage()->isVisible());
    EXPECT_EQ(hamster->getPosition(), engine::Vec2(0, 100));

    stepSeconds(1.05);
    EXPECT_NEAR(banner->getPositionX(), 320, 0.5);
    EXPECT_NEAR(banner->getPositionY(), 480, 0.5);
    EXPECT_FALSE(hamster->getStillImage()->isVisible()) << "the dance has begun";
    const float turned = banner->getShine()->getShineImage()->getRotation();
    // One turn takes six seconds, so 1.05 s gives 60 * 1.05 = 63 degrees. The tolerance of 2
    // degrees is what the shine turns in two frames, leaving room for the frames already run by
    // openHome().
    EXPECT_NEAR(std::fmod(turned, 360.0f), 360.0f / 6.0f * 1.05f, 2.0f);

    // About 5.55 s in, the banner is halfway through its last sweep, which begins at 5 s; one
    // second later it has arrived and play has resumed.
    stepSeconds(4.5);
    EXPECT_LT(banner->getPositionX(), 320) << "sweeping out to the left";
    stepSeconds(1);
    EXPECT_NEAR(banner->getPositionX(), -640, 0.5);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
}

TEST_F(FeverTimeTest, TheIlluminationsTakeTurnsEverySecondDuringTheFever) {
    // With the tutorial unseen no fever starts by itself, so the flag set by hand below is the
    // sole cause of the lights.
    seed(data::CommonConstData::INIT_VALUE_INT, false);
    openHome(at("2026-01-01T10:00:00"));
    game::FeverTurnOff* lights = illuminations();
    EXPECT_FALSE(lights->isVisible());

    store().setBool(DataKey::DATAKEY_BOOL_FEVER, true);
    step();
    EXPECT_TRUE(lights->isVisible());
    // The samples fall near 0.5, 1.5 and 2.5 s, in the middle of each light's second, so a frame
    // more or less cannot change the result.
    stepSeconds(0.5);
    EXPECT_TRUE(lights->getIllumination(0)->isVisible());
    EXPECT_FALSE(lights->getIllumination(1)->isVisible());
    stepSeconds(1);
    EXPECT_FALSE(lights->getIllumination(0)->isVisible());
    EXPECT_TRUE(lights->getIllumination(1)->isVisible());
    stepSeconds(1);
    EXPECT_TRUE(lights->getIllumination(0)->isVisible());
    EXPECT_FALSE(lights->getIllumination(1)->isVisible());

    // They light the eyecatch too, but no other phase.
    setState(State::FLOW_GAME_FEVER);
    step();
    EXPECT_TRUE(lights->isVisible());
    // Here the fever flag is still true, which shows that the flow state alone can put the lights
    // out.
    setState(State::FLOW_GAME_ADMOVIE);
    step();
    EXPECT_FALSE(lights->isVisible());
    EXPECT_FALSE(lights->getIllumination(0)->isVisible());
    EXPECT_FALSE(lights->getIllumination(1)->isVisible());

    setState(State::FLOW_GAME_START);
    store().setBool(DataKey::DATAKEY_BOOL_FEVER, false);
    step();
    EXPECT_FALSE(lights->isVisible());
}

// A fever left running by an app that was closed: it carries on without a second eyecatch while
// its minute lasts, and ends at once when the minute is over or lies in the future.
struct LeftCase {
    const char* name;
    const char* now;
    // Negative values place the start after now: -600 is ten minutes ahead.
    int startAgo; // seconds before now
    bool running;
    const char* shown;
};

class FeverLeftRunningTest : public FeverTimeTest,
                             public ::testing::WithParamInterface<LeftCase> {};

TEST_P(FeverLeftRunningTest, AStoredFeverRunsOnOnlyWithinItsMinute) {
    const LeftCase& c = GetParam();
    const std::time_t now = at(c.now);
    // In each of the three cases the stored start lies in the same noon hour as now. A fever that
    // is ended on opening is therefore not followed at once by a new one.
    seed(static_cast<int>(now - c.startAgo), true);
    store().setBool(DataKey::DATAKEY_BOOL_FEVER, true);
    openHome(now);
    EXPECT_EQ(state(), State::FLOW_GAME_START) << "no eyecatch for a fever already started";
    EXPECT_EQ(fever(), c.running);
    // The opening frames take about 0.05 s, so the shown second is still exact: 60 - 30 leaves
    // 0:30.
    EXPECT_EQ(countdown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Restarts, FeverLeftRunningTest,
    ::testing::Values(
        LeftCase{"HalfwayThrough", "2026-01-01T12:05:30", 30, true, "0:30 (1+2 glyphs)"},
        LeftCase{"LongOver", "2026-01-01T12:30:00", 25 * 60, false, "0:0 (1+2 glyphs)"},
        LeftCase{"StartedInTheFuture", "2026-01-01T12:30:00", -600, false, "0:0 (1+2 glyphs)"}),
    [](const ::testing::TestParamInfo<LeftCase>& param) { return param.param.name; });

TEST(FeverCountdown, ShowsTheTimeLeftOfTheMinuteAndNothingOutsideIt) {
    // Starting at second 59 makes the elapsed time and the clock's own minute differ, so a result
    // taken from the clock face would fail.
    const std::time_t start = at("2026-01-01T12:00:59");
    struct Case {
        int after;
        int minutes;
        int seconds;
    } cases[] = {{0, 1, 0},  {1, 0, 59}, {30, 0, 30},  {55, 0, 5}, {59, 0, 1},
                 {60, 0, 0}, {61, 0, 0}, {3600, 0, 0}, {-1, 0, 0}};
    for (const Case& c : cases) {
        game::GameFeverTime::TimeLeft left =
            game::GameFeverTime::calcTimeLeft(start, start + c.after);
        EXPECT_EQ(left.minutes, c.minutes) << c.after;
        EXPECT_EQ(left.seconds, c.seconds) << c.after;
    }
    // The largest stored second does not overflow.
    game::GameFeverTime::TimeLeft left = game::GameFeverTime::calcTimeLeft(INT_MAX, INT_MAX);
    // No time has passed, so a full minute is left, although this start plus 60 would not fit an
    // int.
    EXPECT_EQ(left.minutes, 1);
}

} // namespace
} // namespace hamcam::test
