#include "app/AppDelegate.h"
#include "data/CommonGameTag.h"
#include "starstory/StarStoryFixture.h"

namespace hamcam::test {
namespace {

class StarStoryResumeTest : public StarStoryFixture {
protected:
    static constexpr engine::Vec2 kStarButton{404, 168};

    // The home screen, then its star button, as a player returning to the game.
    void openStarButton() {
        enter(SceneId::SCENE_GAME, State::FLOW_GAME_START);
        step();
        tap(kStarButton);
    }
};

// A player who leaves during story 1 or 2 and comes back finds the star button opening story 1
// again; played through to the end, the star pays once.
TEST_F(StarStoryResumeTest, LeavingDuringTheFirstTwoStoriesReplaysThemAndPaysOnce) {
    struct Case {
        const char* moment;
        int state;
        double into;
    };
    for (const Case c : {Case{"story 1", State::FLOW_STARSTORY_START, 4.0},
                         Case{"story 2", State::FLOW_STARSTORY2_START, 1.0}}) {
        SCOPED_TRACE(c.moment);
        markLog();
        setState(0);
        growStar(11, 2, 3, 2, 40);
        openStarButton();
        ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY_START, 90));
        ASSERT_TRUE(stepUntilState(c.state, 60 * 12));
        stepSeconds(c.into);
        {
            AppDelegate app;
            app.applicationDidEnterBackground();
        }
        killAndRestart();
        EXPECT_TRUE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
        EXPECT_EQ(points(), 40);

        setState(0);
        openStarButton();
        ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY_START, 90)) << "story 1 again";
        ASSERT_TRUE(stepUntilState(State::FLOW_STARSTORY3_PANEL, 60 * 20));
        stepSeconds(0.5);
        takePanel();
        ASSERT_TRUE(stepUntil([this] { return leaving(); }, 60 * 10));
        EXPECT_EQ(points(), 40 + 239);
        EXPECT_TRUE(starOpen(11));
        EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_STAR_ANIMATION));
    }
}

} // namespace
} // namespace hamcam::test
