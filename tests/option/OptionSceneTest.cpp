/*
 * Plays the option screen as it opens over a running home screen: taps go to fixed design
 * coordinates, and the results are read from the save store, the audio engine, the log and the
 * scene's children. A setting that a test depends on is written before the screen opens, because
 * the switches take their starting look from the store. Opening always goes through the home
 * screen, which has to be there to return to on closing. The drawn tests at the end reuse the same
 * fixture with rendering on and compare pixels.
 */
#include "option/OptionScene.h"

#include "app/AppDelegate.h"
#include "base/ToggleButton.h"
#include "bridge/NORAPIApps.h"
#include "data/CommonDataKey.h"
#include "data/DataKey.h"
#include "data/GameTag.h"
#include "data/OptionTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "engine/Audio.h"
#include "engine/LabelTTF.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "game/GameMessageLabel.h"
#include "game/GameMessageSelector.h"
#include "game/GameScene.h"
#include "lib/Language.h"
#include "lib/Sound.h"
#include "lib/Texts.h"
#include "lib/WriteSaveData.h"
#include "option/OptionLanguageButton.h"
#include "support/GameScreenFixture.h"

#include <algorithm>
#include <string>
#include <vector>

using data::CommonDataKey;
using data::OptionTag;
using data::State;
using hamcam::test::GameScreenFixture;

namespace {

// Each tap point lies in the rectangle that the screenshot test gives for its button: sound's
// (120, 670) is within x 30 to 220 and y 620 to 720. A button that moves needs both changed.
constexpr engine::Vec2 kOptionCloseButton{45, 890};
constexpr engine::Vec2 kNorapiButton{470, 380};
constexpr engine::Vec2 kSoundButton{120, 670};
constexpr engine::Vec2 kObserverButton{120, 570};
constexpr engine::Vec2 kLanguageButton{320, 190};

class OptionSceneTest : public GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Marked as started so that the home screen does not open the tutorial over itself and
        // take the taps.
        writer.writeBoolData(data::DataKey::DATAKEY_BOOL_TUTORIAL_START, true);
    }
    void TearDown() override {
        // The application under test may have stopped the frames for the background.
        director().startAnimation();
        // The next test works its language out from its own store.
        lib::Language::setPlatformPreference(std::nullopt);
        GameScreenFixture::TearDown();
    }

    void startOnHomeScreen() {
        // A fatal assertion inside enter returns from enter alone; the wrapper makes this function
        // stop as well.
        ASSERT_NO_FATAL_FAILURE(enter(SceneId::SCENE_GAME, State::FLOW_GAME_START));
        home = runningLayerAs<game::GameScene>();
        ASSERT_NE(home, nullptr);
    }

    // The option screen pushed over the home screen, ready for touches.
    void openOptions() {
        startOnHomeScreen();
        // The last argument is the state that the game is expected to be in again once the option
        // screen is closed.
        changer()->pushScene(11, 0, State::FLOW_GAME_START);
        // The screen does not reach its start state at once, so up to 120 steps are allowed before
        // this counts as a failure.
        ASSERT_TRUE(stepUntilState(State::FLOW_OPTION_START, 120));
        scene = runningLayerAs<option::OptionScene>();
        ASSERT_NE(scene, nullptr);
        // Buttons act from the frame after they see their state, so a tap without this step could
        // be lost.
        step();
    }

    // Gives null when the scene has no child with the tag or the child is not a ToggleButton.
    ToggleButton* toggle(int tag) const {
        return dynamic_cast<ToggleButton*>(scene->getChildByTag(tag));
    }

    // Collected by type from the scene's direct children, so a second panel shows up in the count,
    // which a lookup of a single child would hide.
    std::vector<NORAPIApps*> openPanels() const {
        std::vector<NORAPIApps*> out;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* panel = dynamic_cast<NORAPIApps*>(child)) {
                out.push_back(panel);
            }
        }
        return out;
    }

    static engine::Audio& audio() { return engine::Audio::instance(); }
    // Looks at everything played since the list was last cleared, so clear it before the tap in
    // question.
    static bool clicked() {
        const std::vector<std::string>& played = audio().playedEffects();
        return std::find(played.begin(), played.end(), "sound_button.ogg") != played.end();
    }

    lib::WriteSaveData writer;
    game::GameScene* home = nullptr;
    option::OptionScene* scene = nullptr;
};

// The key is held by address and its string is read when the test body runs, so building a case
// does not depend on the order in which static objects in other files are constructed.
struct SwitchCase {
    int tag;
    const std::string* key;
    bool stored;
};

class OptionSwitchStart : public OptionSceneTest,
                          public ::testing::WithParamInterface<SwitchCase> {};

// Each switch shows its stored setting when the screen opens.
TEST_P(OptionSwitchStart, ShowsTheStoredSetting) {
    const SwitchCase& c = GetParam();
    writer.writeBoolData(*c.key, c.stored);
    openOptions();
    ToggleButton* button = toggle(c.tag);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->isOn(), c.stored);
    // The flag and the picture are separate things: a switch could hold the right value and still
    // show the wrong image.
    EXPECT_EQ(button->getPressedImage()->isVisible(), c.stored);
}

// Each switch is tried with both values, so one that ignored the store and kept a fixed default
// would fail one of its two cases.
INSTANTIATE_TEST_SUITE_P(
    Switches, OptionSwitchStart,
    ::testing::Values(
        SwitchCase{OptionTag::OPTION_CLASS_BUTTON_SOUND, &CommonDataKey::DATAKEY_BOOL_SOUND, true},
        SwitchCase{OptionTag::OPTION_CLASS_BUTTON_SOUND, &CommonDataKey::DATAKEY_BOOL_SOUND, false},
        SwitchCase{OptionTag::OPTION_CLASS_BUTTON_OBSERVER,
                   &CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, true},
        SwitchCase{OptionTag::OPTION_CLASS_BUTTON_OBSERVER,
                   &CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, false}));

TEST_F(OptionSceneTest, SoundOffPausesTheMusicAndSilencesClicksAndOnAgainResumesIt) {
    writer.writeBoolData(CommonDataKey::DATAKEY_BOOL_SOUND, true);
    openOptions();
    // Started here so that there is a known track for the switch to pause and later resume.
    lib::Sound::playBGM(data::SoundData::BGM_GAME, true);
    ASSERT_TRUE(audio().isBackgroundMusicPlaying());

    // Cleared after the screen has opened, so the empty list below speaks for the three taps that
    // follow and nothing earlier.
    audio().clearPlayedEffects();
    tap(kSoundButton);
    EXPECT_FALSE(store().getBool(CommonDataKey::DATAKEY_BOOL_SOUND));
    EXPECT_FALSE(toggle(OptionTag::OPTION_CLASS_BUTTON_SOUND)->isOn());
    EXPECT_TRUE(audio().isBackgroundMusicPaused());
    // Neither the switch's own click nor any other button sounds now.
    tap(kObserverButton);
    tap(kNorapiButton);
    EXPECT_TRUE(audio().playedEffects().empty());

    tap(kSoundButton);
    EXPECT_TRUE(store().getBool(CommonDataKey::DATAKEY_BOOL_SOUND));
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    EXPECT_FALSE(audio().isBackgroundMusicPaused());
    // The engine's file name and the sound library's own record must both still name the track
    // that was paused.
    EXPECT_EQ(audio().currentMusic(), "bgm_game.ogg");
    EXPECT_EQ(lib::Sound::nowPlaying(), data::SoundData::BGM_GAME);
    // The list was empty before this last tap, so the click found here belongs to switching the
    // sound back on.
    EXPECT_TRUE(clicked());
}

TEST_F(OptionSceneTest, NotificationsOffScheduleNoFeverAlertWhenTheAppGoesToTheBackground) {
    writer.writeBoolData(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, true);
    openOptions();

    tap(kObserverButton);
    EXPECT_FALSE(store().getBool(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER));
    {
        // Scheduling is observed through the log. This capture ends with its block, before the
        // second one starts, so the two trips to the background are judged apart.
        engine::LogCapture log;
        app().applicationDidEnterBackground();
        EXPECT_FALSE(log.contains("現在時刻")) << "an alert was scheduled";
        app().applicationWillEnterForeground();
    }
    step();

    tap(kObserverButton);
    EXPECT_TRUE(store().getBool(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER));
    engine::LogCapture log;
    app().applicationDidEnterBackground();
    // This is the counterpart of the check above: if the logged text ever changed, the absence
    // check would pass for nothing, but this one would fail.
    EXPECT_TRUE(log.contains("現在時刻"));
    app().applicationWillEnterForeground();
}

TEST_F(OptionSceneTest, MoreAppsOpensOnePanelAtATopDepth) {
    openOptions();
    tap(kNorapiButton);
    ASSERT_EQ(openPanels().size(), 1u);
    EXPECT_EQ(openPanels()[0]->getZOrder(), 99);
    // A tap while the panel is open must leave the count at one instead of stacking another panel
    // on top.
    tap(kNorapiButton);
    EXPECT_EQ(openPanels().size(), 1u);

    // No step runs between closing and the check, so the panel has to leave the scene's children
    // at once. The tap after it shows that the button can open a panel again.
    openPanels()[0]->close();
    EXPECT_TRUE(openPanels().empty());
    tap(kNorapiButton);
    EXPECT_EQ(openPanels().size(), 1u);
}

TEST_F(OptionSceneTest, CloseGoesBackToTheHomeScreenAsItWas) {
    openOptions();
    tap(kSoundButton);
    tap(kOptionCloseButton);
    // The state is back as soon as the tap is handled, while the scene count is checked one step
    // later.
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    step();
    EXPECT_EQ(director().getSceneCount(), 1u);
    // Compares pointers: it must be the very home layer from before, not a newly built one that
    // looks the same.
    EXPECT_EQ(runningLayer(), home);
}

// The language switch names the other language; a tap stores it as the player's choice, and the
// game speaks it from the next screen on: the option screen and the home screen under it keep
// their words, a home screen built after it speaks the new language.
TEST_F(OptionSceneTest, TheLanguageSwitchStoresTheChoiceForTheNextScreens) {
    openOptions();
    auto* button = dynamic_cast<option::OptionLanguageButton*>(
        scene->getChildByTag(OptionTag::OPTION_CLASS_BUTTON_LANGUAGE));
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->getLabel(), nullptr);
    EXPECT_EQ(button->getLabel()->getString(), "English");
    // The language in use before any tap is worked out without being written to the store, so the
    // key stays absent until the player chooses.
    EXPECT_FALSE(store().has(lib::Language::DATAKEY_STR_LANGUAGE)) << "no choice made yet";

    tap(kLanguageButton);
    step();
    EXPECT_EQ(store().getString(lib::Language::DATAKEY_STR_LANGUAGE), "en");
    EXPECT_EQ(button->getLabel()->getString(), "日本語");
    // From here until the next screen is entered, the stored choice and the language in use differ
    // on purpose: "en" is stored while Ja is current.
    EXPECT_EQ(lib::Language::current(), lib::Language::Code::Ja) << "this screen keeps its words";

    tap(kOptionCloseButton);
    step();
    EXPECT_EQ(runningLayer(), home);
    ASSERT_NO_FATAL_FAILURE(enter(SceneId::SCENE_GAME, State::FLOW_GAME_START));
    auto* hint =
        childByTag<game::GameMessageLabel>(runningLayer(), data::GameTag::GAME_CLASS_LABEL_MESSAGE);
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->getLabel(), nullptr);
    // The hint may be any entry of MESSAGE_ARRAY, so its text is accepted if it matches the
    // English wording of one of the keys, not a fixed sentence.
    std::vector<std::string> english;
    for (const char* key : game::GameMessageSelector::MESSAGE_ARRAY) {
        english.push_back(lib::Texts::get(key, lib::Language::Code::En));
    }
    EXPECT_NE(std::find(english.begin(), english.end(), hint->getLabel()->getString()),
              english.end())
        << hint->getLabel()->getString();

    // And back: the English screen's switch names Japanese.
    openOptions();
    // openOptions has set scene to a new option screen. The button has to be looked up again, as
    // the old pointer belongs to the screen that was closed.
    button = dynamic_cast<option::OptionLanguageButton*>(
        scene->getChildByTag(OptionTag::OPTION_CLASS_BUTTON_LANGUAGE));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getLabel()->getString(), "日本語");
    tap(kLanguageButton);
    step();
    EXPECT_EQ(store().getString(lib::Language::DATAKEY_STR_LANGUAGE), "ja");
}

// The same screen, drawn.
class OptionScreenshotTest : public OptionSceneTest {
protected:
    hamcam::test::HeadlessEngine::Options options() const override { return drawn(); }
};

TEST_F(OptionScreenshotTest, ScreenshotWithEveryPictureFound) {
    ASSERT_NE(renderer(), nullptr);
    // One switch on and the other off, so the picture shows both looks whatever the defaults are.
    writer.writeBoolData(CommonDataKey::DATAKEY_BOOL_SOUND, true);
    writer.writeBoolData(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, false);
    startOnHomeScreen();
    // Capturing starts once the home screen is loaded, so its messages stay out of the check
    // below. That is why the push is written out here: openOptions would load the home screen too.
    engine::LogCapture log;
    changer()->pushScene(11, 0, State::FLOW_GAME_START);
    ASSERT_TRUE(stepUntilState(State::FLOW_OPTION_START, 120));
    step();
    EXPECT_TRUE(saveScreenshot("option.png"));
    EXPECT_TRUE(noPlaceholders());
    // Each button at the place the player taps it.
    expectDrawn(
        runningLayer(),
        {{"close", OptionTag::OPTION_CLASS_BUTTON_CLOSE, 2000, {0, 840, 100, 110}},
         {"review", OptionTag::OPTION_CLASS_BUTTON_REVIEW, 10000, {40, 310, 260, 140}},
         {"more apps", OptionTag::OPTION_CLASS_BUTTON_NORAPI_AD, 10000, {340, 310, 260, 140}},
         {"notifications", OptionTag::OPTION_CLASS_BUTTON_OBSERVER, 4000, {30, 520, 190, 100}},
         {"sound", OptionTag::OPTION_CLASS_BUTTON_SOUND, 4000, {30, 620, 190, 100}},
         {"language", OptionTag::OPTION_CLASS_BUTTON_LANGUAGE, 4000, {160, 150, 320, 80}}});
    // A picture that fails to load is also looked for in the log, line by line, so that a failure
    // prints the message concerned.
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("cannot read"), std::string::npos) << line;
    }
}

} // namespace

namespace {

// A switch whose picture did not follow its setting would tell the player the wrong thing.
TEST_F(OptionScreenshotTest, EachSwitchLooksDifferentOnAndOff) {
    ASSERT_NE(renderer(), nullptr);
    // Both start on, so in each round below the first tap switches off and the second switches on
    // again, and the second round begins from the same picture as the first.
    writer.writeBoolData(CommonDataKey::DATAKEY_BOOL_SOUND, true);
    writer.writeBoolData(CommonDataKey::DATAKEY_BOOL_PUSH_OBSERVER, true);
    openOptions();
    // The tap point and the rectangle, as x, y, width and height, in which the switch's picture is
    // expected to change.
    struct Switch {
        const char* what;
        engine::Vec2 at;
        engine::Rect area;
    };
    const Switch switches[] = {{"sound", kSoundButton, {30, 620, 190, 100}},
                               {"notifications", kObserverButton, {30, 520, 190, 100}}};
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.what);
        const hamcam::test::Frame on = redraw();
        tap(s.at);
        step();
        const hamcam::test::Frame off = redraw();
        // More than a tenth of the switch's own area has to differ, well above the hundredth
        // allowed elsewhere as unchanged. The area compared next starts at x 300, clear of both
        // switches, which end at x 220.
        EXPECT_GT(off.differingShare(on, s.area), 0.1);
        // The rest of the screen stays as it was.
        EXPECT_LT(off.differingShare(on, {300, 500, 340, 300}), 0.01);
        tap(s.at);
        step();
        // Compared with the first frame, not the one just before, so the second tap must bring
        // back the original look and not merely change the picture again.
        EXPECT_LT(redraw().differingShare(on, s.area), 0.01) << "on again";
    }
}

} // namespace
