/*
 * Checks how caught points reach the player's balance and when the screen shows them. Points wait
 * in a pending value in the store; a frame of play moves them into the stored balance and clears
 * the pending value, while a "+" label jumps and the balance label keeps the old number until the
 * jump is over. Stored and shown balance therefore differ for about a second, and the tests look
 * at both. The home screen must be entered before points are set pending, as they are paid only
 * during play.
 */
#include "game/GameAddStarPoint.h"
#include "game/GamePointLimit.h"
#include "game/GamePointStar.h"
#include "game/HomeScreenFixture.h"
#include "lib/tool/text/TextSprite.h"

#include <climits>

using hamcam::test::HomeScreenTest;

namespace {

class GamePointTest : public HomeScreenTest {
protected:
    static int balance() { return store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER); }
    static int pending() { return store().getInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD); }
    // Replaces whatever was pending rather than adding to it.
    static void setPending(int points) {
        store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER_ADD, points);
    }
    static game::GamePointStar* balanceLabel() {
        return homeActor<game::GamePointStar>(GameTag::GAME_CLASS_INFO_POINT_STAR);
    }
    static game::GameAddStarPoint* addLabel() {
        return homeActor<game::GameAddStarPoint>(GameTag::GAME_CLASS_INFO_POINT_STAR_ADD);
    }
    // The jump (0.8 s) and the fade (0.2 s), and a frame to spare.
    void stepThroughAnimation() { step(62); }
};

// The range is 0 to 999999999. Two sums here, INT_MAX + INT_MAX and INT_MIN - 1, do not fit an
// int, so the limit must hold without relying on a plain int addition.
TEST(GamePointLimit, TheBalanceStaysWithinTheLargestTotal) {
    EXPECT_EQ(game::addPointLimited(100, 250), 350);
    EXPECT_EQ(game::addPointLimited(999999000, 5000), 999999999);
    EXPECT_EQ(game::addPointLimited(INT_MAX, INT_MAX), 999999999);
    EXPECT_EQ(game::addPointLimited(-50, 0), 0);
    EXPECT_EQ(game::addPointLimited(INT_MIN, -1), 0);
}

TEST_F(GamePointTest, TheStoredBalanceShowsWhenTheScreenStarts) {
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 1234);
    enterHome();
    ASSERT_NE(balanceLabel(), nullptr);
    EXPECT_EQ(balanceLabel()->getNumData(), 1234);
    EXPECT_EQ(balanceLabel()->getTextSprite()->getTextCount(), 4);
    // Left aligned at (95, top - 30), glyphs of 28 points at 0.95: the plus goes 20 further.
    engine::Vec2 end = balanceLabel()->getLastPosition();
    // Four digits end at 95 + 4 * 26.6 = 201.4, which puts the "+" label of a new catch at 221.4.
    EXPECT_FLOAT_EQ(end.x, 95 + 4 * 28 * 0.95f);
    EXPECT_FLOAT_EQ(end.y, 960 - 30);
}

TEST_F(GamePointTest, PendingPointsJumpIntoTheBalance) {
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 1000);
    enterHome();
    setPending(250);
    step();
    // The store has the new balance at once; "+250" jumps beside the old one.
    EXPECT_EQ(pending(), 0);
    EXPECT_EQ(balance(), 1250);
    ASSERT_NE(addLabel(), nullptr);
    EXPECT_TRUE(addLabel()->isRunning());
    EXPECT_EQ(addLabel()->getNumData(), 250);
    EXPECT_EQ(addLabel()->getTextSprite()->getTextCount(), 4); // "+", "2", "5", "0"
    EXPECT_FLOAT_EQ(addLabel()->getPositionX(), balanceLabel()->getLastPosition().x + 20);
    // The old number stays until the jump ends, otherwise the points would seem to be added twice.
    EXPECT_EQ(balanceLabel()->getNumData(), 1000);
    stepThroughAnimation();
    EXPECT_FALSE(addLabel()->isRunning());
    EXPECT_EQ(balanceLabel()->getNumData(), 1250);
}

TEST_F(GamePointTest, NothingOrLessIsNeverAdded) {
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 70);
    enterHome();
    for (int points : {0, -5}) {
        SCOPED_TRACE(points);
        setPending(points);
        step(5);
        EXPECT_EQ(balance(), 70);
        // The value is left in the store as it was, so zero and negative amounts are skipped and
        // not consumed.
        EXPECT_EQ(pending(), points);
        EXPECT_FALSE(addLabel()->isRunning());
    }
}

TEST_F(GamePointTest, PointsArrivingDuringTheJumpArePaidAtOnceAndShownAfterIt) {
    enterHome();
    setPending(100);
    step();
    // Ten frames are well inside the 48-frame jump, so the next points arrive while the label is
    // busy.
    step(10);
    setPending(50);
    step();
    EXPECT_EQ(balance(), 150);
    EXPECT_EQ(pending(), 0);
    // The next catch replaces the pending points; the earlier ones are already in the balance.
    setPending(30);
    step();
    EXPECT_EQ(balance(), 180);
    EXPECT_EQ(pending(), 0);
    stepThroughAnimation();
    // The first wait lets the jump under way finish, the second gives the later 50 and 30 points
    // time to be shown.
    stepThroughAnimation();
    EXPECT_EQ(balanceLabel()->getNumData(), 180);
}

// Outside play nothing is paid: the 30 points stay pending through five frames of the fever state,
// and the first frame back in play pays them.
TEST_F(GamePointTest, LeavingPlayMidJumpLeavesLaterPointsForTheReturn) {
    enterHome();
    setPending(100);
    step();
    // An eyecatch takes the screen over for a moment.
    setState(State::FLOW_GAME_FEVER);
    step();
    setPending(30);
    step(5);
    EXPECT_EQ(balance(), 100);
    // Leaving play cuts the jump short, and the label must then take the stored balance at once or
    // it would go on showing the old one.
    EXPECT_FALSE(addLabel()->isRunning());
    EXPECT_EQ(balanceLabel()->getNumData(), 100);
    setState(State::FLOW_GAME_START);
    step();
    EXPECT_EQ(balance(), 130);
}

TEST_F(GamePointTest, TheBalanceNeverPassesTheLargestTotal) {
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, 999999000);
    enterHome();
    // The plain sum would be 2999999000, beyond the int range as well as beyond the limit.
    setPending(2000000000);
    step();
    EXPECT_EQ(balance(), 999999999);
    stepThroughAnimation();
    EXPECT_EQ(balanceLabel()->getNumData(), 999999999);
    // A damaged balance beyond the int's range of sense is brought back too.
    store().setInt(DataKey::DATAKEY_INT_POINT_HAMSTER, INT_MAX);
    // The one pending point makes a payment happen, and the payment writes the limited balance
    // back.
    setPending(1);
    step();
    EXPECT_EQ(balance(), 999999999);
}

} // namespace
