/*
 * Drives the home screen's row of four buttons by taps and frame steps, and checks where each tap
 * leads, when the count badge shows and when the pause time is saved. The cases write their saved
 * values first, let a frame run so that the badge is counted, and then read the actors back by
 * tag. Whether a scene was asked for is judged from the scene switcher or from its log line, so a
 * log capture must be open before the tap. The last case repeats the layout with drawing on and
 * looks at the picture.
 */
#include "common/BaseCommonBar.h"
#include "common/GameNeglectLabel.h"
#include "data/CommonGameTag.h"
#include "game/HomeScreenFixture.h"

#include "engine/LabelTTF.h"

using data::CommonGameTag;
using hamcam::test::HomeScreenTest;

namespace {

class CommonBarTest : public HomeScreenTest {
protected:
    // The value is stored as given, with no clamp, so a case can plant a damaged count such as
    // -100 or 2000. Kind 3 gets the shared key with "_3" at its end.
    static void setNeglect(int kind, int count) {
        store().setInt(DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER + "_" + std::to_string(kind),
                       count);
    }
    static common::GameNeglectLabel* badge() {
        return homeActor<common::GameNeglectLabel>(CommonGameTag::COMMON_CLASS_LABEL_NEGLECT);
    }
    // A missing badge or label gives a fixed text, so the comparison fails with a readable value
    // instead of crashing on a null pointer.
    static std::string badgeText() {
        common::GameNeglectLabel* label = badge();
        return label != nullptr && label->getLabel() != nullptr ? label->getLabel()->getString()
                                                                : "(no badge)";
    }
    // A missing button gives a point far outside the row, so the tap that follows hits no button
    // and the case fails at its own expectation.
    static engine::Vec2 buttonPoint(int tag) {
        auto* button = homeActor<common::BaseCommonBar>(tag);
        return button != nullptr ? button->getPosition() : engine::Vec2(-1000, -1000);
    }
    // Whether the switcher was asked for scene `kind` since the home screen came: it is the
    // last one switched to, or this build has no such screen yet and said so.
    static bool asked(const engine::LogCapture& log, int kind) {
        // Kind 2 is the home screen itself, which the switcher already reports before a tap.
        // Without this exclusion asked(log, 2) would be true when nothing was asked for.
        return (kind != 2 && changer()->getSceneKind() == kind) ||
               log.contains("シーン " + std::to_string(kind) + " はまだない");
    }
    // Back to the home screen's play if a pushed screen came up.
    void closePushed() {
        if (changer()->getReturnState() != data::CommonConstData::INIT_VALUE_INT) {
            changer()->popScene();
        }
        step(2);
    }
};

TEST_F(CommonBarTest, FourButtonsSitSideBySideAboveTheAdvertBand) {
    enterHome();
    const int tags[] = {CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON,
                        CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON,
                        CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON,
                        CommonGameTag::COMMON_CLASS_BAR_MOREAPPS_BUTTON};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* button = homeActor<common::BaseCommonBar>(tags[i]);
        ASSERT_NE(button, nullptr);
        // Positions are centres. Half of 136 is 68, and a stride of 168 leaves gaps of 32, so the
        // centres are at x 68, 236, 404 and 572. The height is the band of 100 plus half a button.
        EXPECT_EQ(button->getPosition(), engine::Vec2(68 + 168 * i, 100 + 68));
        ASSERT_NE(button->getNormalImage(), nullptr) << "its picture is missing";
        EXPECT_EQ(button->getTouchSize(), engine::Size(136, 136));
    }
}

TEST_F(CommonBarTest, WithNothingGatheredTheBadgeHidesAndTheHomeButtonDoesNothing) {
    enterHome();
    step();
    ASSERT_NE(badge(), nullptr);
    EXPECT_FALSE(badge()->isVisible());
    EXPECT_EQ(badge()->getShownNumber(), 0);
    engine::LogCapture log;
    // Kept only for comparison: a tap wrongly acted on could replace the scene while the kind and
    // the state still look right.
    engine::Scene* shown = director().getRunningScene();
    tap(buttonPoint(CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON));
    EXPECT_FALSE(asked(log, 10));
    EXPECT_EQ(changer()->getSceneKind(), 2);
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    step();
    EXPECT_EQ(director().getRunningScene(), shown);
}

TEST_F(CommonBarTest, TheBadgeShowsTheCountUpToNinetyNineAndThenNinetyNinePlus) {
    struct Case {
        std::vector<int> counts;
        std::string text;
    };
    // The sums 99 and 100 lie on both sides of the limit. The damaged rows count as 0 + 7 and 50 +
    // 0.
    const Case cases[] = {
        {{1}, "1"},
        {{20, 22}, "42"},
        {{50, 49}, "99"},
        {{50, 50}, "99+"},
        {{50, 50, 50}, "99+"},
        // A damaged count adds nothing below 0 and no more than 50.
        {{-100, 7}, "7"},
        {{2000, 0}, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Kinds past the end of the row are set to 0 because the store keeps the previous row's
        // counts. After {50, 50, 50}, the row {-100, 7} would otherwise give 57.
        for (int kind = 0; kind < 5; ++kind) {
            setNeglect(kind, kind < static_cast<int>(c.counts.size()) ? c.counts[kind] : 0);
        }
        // Recounted on the first frame of each stay.
        setState(State::FLOW_GAME_FEVER);
        // The other state needs a frame of its own, or the return to FLOW_GAME_START would not be
        // seen as a new stay and the old count would remain.
        step();
        setState(State::FLOW_GAME_START);
        if (home() == nullptr) {
            enterHome();
        }
        step();
        ASSERT_NE(badge(), nullptr);
        EXPECT_TRUE(badge()->isVisible());
        EXPECT_EQ(badgeText(), c.text);
    }
}

TEST_F(CommonBarTest, WithFoodWaitingTheHomeButtonOpensTheIdleHarvest) {
    for (int kind = 0; kind < 3; ++kind) {
        setNeglect(kind, 50);
    }
    enterHome();
    step();
    EXPECT_EQ(badgeText(), "99+");
    // The badge sits at the home button, 50 points right and up.
    EXPECT_EQ(badge()->getPosition(), engine::Vec2(68 + 50, 168 + 50));
    engine::LogCapture log;
    tap(buttonPoint(CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON));
    EXPECT_TRUE(asked(log, 10));
    closePushed();
}

TEST_F(CommonBarTest, ComingBackAfterTheFoodWasPaidOutTheBadgeHides) {
    setNeglect(0, 12);
    enterHome();
    step();
    EXPECT_TRUE(badge()->isVisible());
    // A screen faded in over the home screen pays the food out (the logo stands in for it).
    changer()->pushScene(1, 0.5f, State::FLOW_GAME_START);
    stepSeconds(1);
    // The count falls while the other screen covers the home screen, so the badge can hide only if
    // coming back counts again.
    setNeglect(0, 0);
    changer()->popScene();
    step(2);
    EXPECT_FALSE(badge()->isVisible());
}

TEST_F(CommonBarTest, LeavingForGrowOrStarStampsThePauseTime) {
    struct Case {
        int tag;
        bool starStory;
        int scene;
    };
    const Case cases[] = {
        {CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON, false, 4},
        {CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON, false, 5},
        {CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON, true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        store().setBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION, c.starStory);
        enterHome();
        // Moving the clock makes a stamp from entering the screen differ from now(), so only a
        // stamp made by the tap passes.
        engine::clock::advanceFake(100);
        step();
        engine::LogCapture log;
        tap(buttonPoint(c.tag));
        EXPECT_EQ(store().getInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME), now());
        EXPECT_TRUE(asked(log, c.scene));
    }
}

TEST_F(CommonBarTest, OnTheGrowScreenTheStarButtonStampsNothing) {
    enterHome();
    int stamp = store().getInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME);
    // The bar as the grow screen has it: its own button asleep, the others awake.
    setState(State::FLOW_GROW_START);
    step();
    engine::clock::advanceFake(100);
    engine::LogCapture log;
    tap(buttonPoint(CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON));
    // Read before the star button is tapped, since that tap may switch the scene and the same log
    // serves all three taps.
    EXPECT_FALSE(asked(log, 4));
    tap(buttonPoint(CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON));
    EXPECT_TRUE(asked(log, 5));
    EXPECT_EQ(store().getInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME), stamp);
    // The home button goes home from there.
    tap(buttonPoint(CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON));
    EXPECT_EQ(changer()->getSceneKind(), 2);
}

TEST_F(CommonBarTest, TheMoreAppsButtonShowsTheFullScreenAdvert) {
    if (!startBridgeLog()) {
        GTEST_SKIP() << "no Java VM in this build";
    }
    const hamcam::test::BridgeLogRecorder& bridge = bridgeLog();
    enterHome();
    step();
    // Compared as a difference, so calls made while the home screen came up do not matter.
    int before = bridge.count("viewInterstitialAd");
    tap(buttonPoint(CommonGameTag::COMMON_CLASS_BAR_MOREAPPS_BUTTON));
    EXPECT_EQ(bridge.count("viewInterstitialAd"), before + 1);
}

} // namespace

namespace {

// The bar drawn on the home screen: four buttons side by side and, with food waiting, the badge
// on the home button.
class CommonBarScreenshotTest : public CommonBarTest {
protected:
    hamcam::test::HeadlessEngine::Options options() const override { return drawn(); }
};

TEST_F(CommonBarScreenshotTest, TheFourButtonsAndTheBadgeShowWithTheirPicturesFound) {
    ASSERT_NE(renderer(), nullptr);
    setNeglect(0, 12);
    enterHome();
    step();
    EXPECT_TRUE(saveScreenshot("common_bar.png"));
    EXPECT_TRUE(noPlaceholders());
    const char* names[] = {"home", "grow", "star", "more apps"};
    const int tags[] = {CommonGameTag::COMMON_CLASS_BAR_GAME_BUTTON,
                        CommonGameTag::COMMON_CLASS_BAR_GROW_BUTTON,
                        CommonGameTag::COMMON_CLASS_BAR_STAR_BUTTON,
                        CommonGameTag::COMMON_CLASS_BAR_MOREAPPS_BUTTON};
    for (int i = 0; i < 4; ++i) {
        // Each button fills most of its 136-point square.
        SCOPED_TRACE(names[i]);
        // At least half of the square, 9248 of 18496, is asked for. The boxes reach 5 points past
        // each side: the first ends at x 141 and the second starts at 163, so a button cannot be
        // counted for its neighbour.
        expectDrawn(home(), {{names[i], tags[i], 136 * 136 / 2,
                              engine::Rect(168.0f * i - 5, 90, 146, 156)}});
    }
    // The box of 80 is centred on the badge at (118, 218). It ends at x 158, short of the second
    // button's left edge at 168.
    expectDrawn(home(), {{"badge", CommonGameTag::COMMON_CLASS_LABEL_NEGLECT, 300,
                          engine::Rect(68 + 50 - 40, 168 + 50 - 40, 80, 80)}});
}

} // namespace
