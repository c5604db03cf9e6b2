#include "starstory/Star3FireSuccessPanel.h"
#include "starstory/Star3Reward.h"
#include "starstory/StarCircleShine3.h"
#include "starstory/StarStoryFixture.h"

#include "engine/Sprite.h"
#include "support/BridgeLogRecorder.h"

namespace hamcam::test {
namespace {

using starstory3::Star3Reward;

class StarStory3PanelTest : public StarStoryFixture {};

// A tap while the panel still fades in only hides it for 0.1 s: nothing is requested and the
// panel comes back; once it is fully shown a tap starts the success banner.
TEST_F(StarStory3PanelTest, ATapWhileThePanelFadesInOnlyHidesItForAMoment) {
    growStar(6, 0, 2, 2, 0);
    enter(SceneId::SCENE_STARSTORY3, State::FLOW_STARSTORY3_START);
    ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_PANEL, 60 * 8));
    auto* panel = actor<starstory3::Star3FireSuccessPanel>(Tag::STARSTORY3_CLASS_PANEL_SUCCESS);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(stepUntil([&] { return panel->isVisible(); }, 12));
    ASSERT_LT(panel->getContentImage()->getOpacity(), 255);

    tap(kCentre);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(state(), State::FLOW_STARSTORY3_PANEL);
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS));
    stepSeconds(0.05);
    EXPECT_FALSE(panel->isVisible());
    stepSeconds(0.1);
    EXPECT_TRUE(panel->isVisible());

    stepSeconds(0.3);
    ASSERT_EQ(panel->getContentImage()->getOpacity(), 255);
    takePanel();
    EXPECT_FALSE(panel->isVisible());
}

// Banner requests left in the store from elsewhere start nothing: the star still arrives, waits
// for the panel's tap and pays once.
TEST_F(StarStory3PanelTest, StaleBannerRequestsWaitForThePanel) {
    for (const std::string& key : {DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS,
                                   DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN}) {
        SCOPED_TRACE(key);
        markLog();
        setState(0);
        growStar(6, 0, 2, 2, 0);
        store().setBool(key, true);
        enter(SceneId::SCENE_STARSTORY3, State::FLOW_STARSTORY3_START);
        for (int i = 0; i < 60 * 4 && state() != State::FLOW_STARSTORY3_PANEL; ++i) {
            step();
            ASSERT_EQ(state(), State::FLOW_STARSTORY3_START) << "frame " << i;
        }
        EXPECT_EQ(points(), 0);
        EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
        playStory3();
        EXPECT_TRUE(askedFor(SceneId::SCENE_STAR));
        EXPECT_EQ(points(), 51);
    }
}

// The circle calls the panel once. Back in the story's state after the tap, even for long, the
// panel does not come back (it would ask for the tap again and again and never pay).
TEST_F(StarStory3PanelTest, TheCircleCallsThePanelOnce) {
    growStar(6, 0, 2, 2, 0);
    playToPanel();
    auto* circle = actor<starstory3::StarCircleShine3>(Tag::STARSTORY3_CLASS_EFFECT_CIRCLE);
    ASSERT_NE(circle, nullptr);
    EXPECT_TRUE(circle->hasCalledPanel());
    ASSERT_NE(circle->getCircle(), nullptr);
    EXPECT_TRUE(circle->getCircle()->isVisible());
    tap(kCentre);
    ASSERT_EQ(state(), State::FLOW_STARSTORY3_START);
    // The story stays in its state without the banner taking over.
    store().setBool(DataKey::DATAKEY_BOOL_EYECATCH_STAR3_SUCCESS, false);
    for (int i = 0; i < 60 * 5; ++i) {
        step();
        ASSERT_NE(state(), State::FLOW_STARSTORY3_PANEL) << "frame " << i;
    }
    EXPECT_EQ(points(), 0);
}

// Two fingers lifted on the review button in one event pay 500 once, open the store page once
// and count one review; one on each button answers once too.
TEST_F(StarStory3PanelTest, TheReviewRequestTakesOneAnswerPerEvent) {
    BridgeLogRecorder bridge;
    const bool withJava = bridge.start();
    struct Case {
        const char* name;
        engine::Vec2 a;
        engine::Vec2 b;
        int paid;
    };
    const Case cases[] = {
        {"two fingers on review", kReviewButton, kReviewButton, 500},
        {"review and cancel", kReviewButton, kCancelButton, 500},
        {"two fingers on cancel", kCancelButton, kCancelButton, 0},
    };
    int pages = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markLog();
        setState(0);
        growStar(8, 1, 2, 2, 0);
        playStory3();
        ASSERT_EQ(state(), State::FLOW_STARSTORY3_REVIEW);
        const int before = points();
        step();
        releaseTogether(c.a, c.b);
        EXPECT_EQ(points(), before + c.paid);
        EXPECT_TRUE(askedFor(SceneId::SCENE_STAR));
        pages += c.paid > 0 ? 1 : 0;
        if (withJava) {
            EXPECT_EQ(bridge.count("viewWebpage"), pages);
            EXPECT_EQ(bridge.count("sendEvent"), pages);
        }
    }
}

} // namespace
} // namespace hamcam::test
