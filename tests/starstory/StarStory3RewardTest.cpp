#include "starstory/Star3Reward.h"
#include "starstory/StarStoryFixture.h"

#include "data/CommonConstData.h"

#include <string>

namespace hamcam::test {
namespace {

using starstory3::Star3Reward;

class StarStory3RewardTest : public StarStoryFixture {
protected:
    // The star state left for the next star.
    void expectStarReset() {
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_GROW_STAR),
                  data::CommonConstData::INIT_VALUE_INT);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_LEVEL_STAR), 1);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_EXP_STAR), 0);
        EXPECT_FLOAT_EQ(store().getFloat(DataKey::DATAKEY_FLOAT_SIZE_STAR), 0.1f);
        EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
    }
};

// Every reward path, from the open stars, cameras and kinds before the star to what the player
// ends up with and where the story goes.
TEST_F(StarStory3RewardTest, EachStarCountPaysItsBonusAndOpensWhatItShould) {
    enum class Next { Star, Review, Ending };
    struct Case {
        const char* name;
        int openBefore;
        int cameras;
        int kinds;
        bool endingSeen;
        int paid;
        int camerasAfter;
        int kindsAfter;
        Next next;
    };
    const Case cases[] = {
        {"1st star", 0, 2, 2, false, 51, 2, 2, Next::Star},
        {"2nd star", 1, 2, 2, false, 51 + 149, 3, 2, Next::Review},
        {"3rd star", 2, 3, 2, false, 239, 3, 2, Next::Star},
        {"5th star", 4, 3, 2, false, 239 + 524, 4, 3, Next::Review},
        {"10th star", 9, 4, 3, false, 912 + 2627, 5, 4, Next::Star},
        {"18th star", 17, 5, 4, false, 3830 + 5971, 6, 5, Next::Star},
        {"30th star, ending unseen", 29, 6, 5, false, 8964, 6, 5, Next::Ending},
        {"a star after the ending", 30, 6, 5, true, 0, 6, 5, Next::Star},
        // A damaged camera count opens no camera instead of reading past the thresholds.
        {"2nd star, 7 cameras stored", 1, 7, 2, false, 51, 7, 2, Next::Review},
        {"2nd star, 1 camera stored", 1, 1, 2, false, 51, 1, 2, Next::Review},
        {"10th star, -999 cameras stored", 9, -999, 3, false, 912, -999, 3, Next::Star},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markLog();
        setState(0);
        // After the ending every star is open, the grown one included.
        const int star = c.openBefore >= 30 ? 9 : 30 - c.openBefore;
        growStar(star, c.openBefore, c.cameras, c.kinds, 1000, c.endingSeen);
        if (c.openBefore >= 30) {
            store().setBool(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR + "_9", true);
        }
        const int openAfter = std::min(c.openBefore + 1, 30);
        playStory3();
        if (c.next == Next::Review) {
            ASSERT_EQ(state(), State::FLOW_STARSTORY3_REVIEW);
            tap(kCancelButton);
        }
        switch (c.next) {
        case Next::Star:
        case Next::Review:
            EXPECT_TRUE(askedFor(SceneId::SCENE_STAR));
            EXPECT_FALSE(askedFor(SceneId::SCENE_ENDING));
            break;
        case Next::Ending:
            EXPECT_TRUE(askedFor(SceneId::SCENE_ENDING));
            EXPECT_FALSE(askedFor(SceneId::SCENE_STAR));
            break;
        }
        EXPECT_EQ(points(), 1000 + c.paid);
        EXPECT_TRUE(starOpen(star));
        EXPECT_EQ(Star3Reward::countOpenStars(), openAfter);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_CAMERA_OPEN), c.camerasAfter);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM), c.kindsAfter);
        EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_EYECATCH_CAMERA_OPEN));
        expectStarReset();
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

// The review pays its bonus; the cancel button only leaves.
TEST_F(StarStory3RewardTest, TheReviewAnswerPaysOnlyForTheReview) {
    for (bool review : {true, false}) {
        SCOPED_TRACE(review ? "review" : "cancel");
        markLog();
        setState(0);
        growStar(3, 4, 3, 2, 0);
        playStory3();
        ASSERT_EQ(state(), State::FLOW_STARSTORY3_REVIEW);
        const int before = points();
        tap(review ? kReviewButton : kCancelButton);
        EXPECT_TRUE(askedFor(SceneId::SCENE_STAR));
        EXPECT_EQ(points(), before + (review ? Star3Reward::REVIEW_BONUS : 0));
    }
}

// A kill at any moment of story 3 leaves either nothing paid with the stories due again, or
// everything paid exactly once: played again from the start, the star pays no second time.
TEST_F(StarStory3RewardTest, AKillAtAnyMomentPaysTheStarExactlyOnce) {
    struct Case {
        const char* moment;
        int state;
        double into;
        bool alreadyPaid;
    };
    const Case cases[] = {
        {"panel shown", State::FLOW_STARSTORY3_PANEL, 0.5, false},
        {"success banner", State::FLOW_STARSTORY3_EYECATCH, 1.5, false},
        {"camera banner", State::FLOW_STARSTORY3_EYECATCH_CAMERA, 1.5, true},
        {"review request", State::FLOW_STARSTORY3_REVIEW, 0.5, true},
    };
    const int all = 51 + 149;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        markLog();
        setState(0);
        growStar(4, 1, 2, 2, 100);
        enter(SceneId::SCENE_STARSTORY3, State::FLOW_STARSTORY3_START);
        ASSERT_TRUE(stepUntil(
            [&] {
                if (state() == State::FLOW_STARSTORY3_PANEL &&
                    c.state != State::FLOW_STARSTORY3_PANEL) {
                    stepSeconds(0.5);
                    tap(kCentre);
                }
                return state() == c.state;
            },
            60 * 20));
        stepSeconds(c.into);
        ASSERT_EQ(state(), c.state);
        killAndRestart();
        EXPECT_EQ(points(), 100 + (c.alreadyPaid ? all : 0));
        EXPECT_EQ(starOpen(4), c.alreadyPaid);
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_CAMERA_OPEN), c.alreadyPaid ? 3 : 2);
        // The star button opens the stories again exactly while they are due.
        EXPECT_EQ(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION), !c.alreadyPaid);
        if (!c.alreadyPaid) {
            setState(0);
            playStory3();
            ASSERT_EQ(state(), State::FLOW_STARSTORY3_REVIEW);
            tap(kCancelButton);
        }
        EXPECT_EQ(points(), 100 + all);
        EXPECT_TRUE(starOpen(4));
        EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_CAMERA_OPEN), 3);
    }
}

} // namespace
} // namespace hamcam::test
