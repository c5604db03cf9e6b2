#include "grow/GrowTestFixture.h"

namespace hamcam::test {
namespace {

// What the store holds when the player lets go, leaves or the app is killed.
class GrowSaveTest : public GrowTestFixture {
protected:
    // Taps the hamster until one bounce pays its bonus; the bonus paid (0 when none came).
    int tapUntilBonus() {
        for (int i = 0; i < 200; ++i) {
            const int before = point()->getBalance();
            tap(kHamster);
            step();
            if (!stepUntil([] { return !hamster()->isBusy(); }, 90)) {
                return 0;
            }
            if (point()->getBalance() != before) {
                return point()->getBalance() - before;
            }
        }
        return 0;
    }
};

TEST_F(GrowSaveTest, ThePourIsStoredWithItsBalanceTheMomentTheFingerLetsGo) {
    enterGrow({.kind = 0, .balance = 1000});
    press(kLevelUp);
    step(30);
    release(kLevelUp);
    // No frame has run since the lift.
    EXPECT_EQ(storedExp(0), 90);
    EXPECT_EQ(storedBalance(), 910);
}

TEST_F(GrowSaveTest, ACancelledTouchLetsGoOfTheButtonAndTheBalanceStopsDraining) {
    enterGrow({.kind = 0, .balance = 1000});
    press(kLevelUp);
    step(10);
    cancel(kLevelUp);
    EXPECT_FALSE(button()->isPressed());
    EXPECT_EQ(storedExp(0), 30);
    EXPECT_EQ(storedBalance(), 970);
    stepSeconds(2);
    EXPECT_EQ(fill(), 30);
    EXPECT_EQ(point()->getBalance(), 970);
    EXPECT_EQ(storedBalance(), 970);
}

TEST_F(GrowSaveTest, AKillAfterALevelUpMidHoldFindsLevelExperienceAndBalanceInStep) {
    enterGrow({.kind = 0, .balance = 10000, .exp = 300});
    press(kLevelUp);
    ASSERT_TRUE(stepUntil([] { return storedLevel(0) == 2; }, 60));
    // Pouring on into level 2 after the banner, then the process dies without another frame.
    ASSERT_TRUE(stepUntilState(State::FLOW_GROW_START, 200));
    step(20);
    ASSERT_GT(button()->getPendingExp(), 0);
    const int level = storedLevel(0);
    const int exp = storedExp(0);
    const int balance = storedBalance();
    EXPECT_EQ(level, 2);
    EXPECT_EQ(exp, 355);
    EXPECT_EQ(balance, 10000 - 55);
    // The stored total says level 2 with nothing gathered in it yet.
    EXPECT_EQ(grow::GrowLevelBar::calcNowBarValue(exp, 0), 0);
}

TEST_F(GrowSaveTest, HoldingWithOneFingerAndTurningThePageWithAnotherStoresThePourForThisKind) {
    enterGrow({.kind = 1, .balance = 1000});
    press(kLevelUp, 0);
    step(10);
    tap(kNext, 1);
    ASSERT_TRUE(stepUntil(
        [] {
            return runningLayer() != nullptr && state() == State::FLOW_GROW_START &&
                   hamster() != nullptr && hamster()->isTouchable() == false;
        },
        200));
    EXPECT_EQ(store().getInt(DataKey::DATAKEY_INT_GROW_PAGE), 2);
    EXPECT_EQ(storedExp(1), 30);
    EXPECT_EQ(storedExp(2), 0);
    EXPECT_EQ(storedBalance(), 970);
    release(kLevelUp, 0);
}

struct ExitCase {
    const char* name;
    engine::Vec2 where;
    int arrivalState;
};

TEST_F(GrowSaveTest, ABonusJustPaidIsKeptWhenThePlayerLeavesAtOnce) {
    const ExitCase exits[] = {
        {"next page", kNext, State::FLOW_GROW_START},
        {"previous page", kPrev, State::FLOW_GROW_START},
        {"home button", kHomeButton, State::FLOW_GAME_START},
    };
    for (const ExitCase& exit : exits) {
        SCOPED_TRACE(exit.name);
        enterGrow({.kind = 0, .balance = 100, .level = 4, .exp = 14544});
        const int bonus = tapUntilBonus();
        ASSERT_EQ(bonus, 4);
        ASSERT_EQ(storedBalance(), 100);
        // Well within the half second the balance waits before it is stored.
        tap(exit.where);
        ASSERT_TRUE(stepUntilState(exit.arrivalState, 300));
        stepSeconds(1);
        EXPECT_EQ(storedBalance(), 104);
    }
}

TEST_F(GrowSaveTest, ABounceEndingAfterThePageTurnedPaysNothingTheNextPageWouldNotShow) {
    enterGrow({.kind = 0, .balance = 100, .level = 5, .openKinds = 5});
    // A seed whose next draw pays the bonus.
    long seed = 1;
    for (; seed < 1000; ++seed) {
        srand48(seed);
        if (static_cast<double>(lrand48()) / 2147483648.0 < 0.1) {
            break;
        }
    }
    srand48(seed);
    // The half-second jump ends during the half-second fade to the next page.
    hamster()->startMove(0);
    stepSeconds(0.3);
    tap(kNext);
    ASSERT_TRUE(stepUntil(
        [] {
            return hamster() != nullptr && hamster()->getHamsterImage() &&
                   store().getInt(DataKey::DATAKEY_INT_GROW_PAGE) == 1 &&
                   state() == State::FLOW_GROW_START;
        },
        200));
    stepSeconds(1.5);
    EXPECT_EQ(storedBalance(), 100);
    EXPECT_EQ(point()->getBalance(), storedBalance());
}

TEST_F(GrowSaveTest, ATapBonusIsTheLevelInPointsStoredHalfASecondLater) {
    enterGrow({.kind = 0, .balance = 50, .level = 3, .exp = 3293});
    const int bonus = tapUntilBonus();
    ASSERT_EQ(bonus, 3);
    EXPECT_EQ(storedBalance(), 50);
    stepSeconds(0.4);
    EXPECT_EQ(storedBalance(), 50);
    stepSeconds(0.15);
    EXPECT_EQ(storedBalance(), 53);
}

TEST_F(GrowSaveTest, ABannerRequestLeftByAKilledAppDoesNotPlayOnTheNextVisit) {
    store().setBool(DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP, true);
    enterGrow({.kind = 0, .balance = 100});
    for (int i = 0; i < 60; ++i) {
        step();
        ASSERT_EQ(state(), State::FLOW_GROW_START) << "frame " << i;
    }
    EXPECT_FALSE(store().getBool(DataKey::DATAKEY_BOOL_EYECATCH_GROW_LEVELUP));
}

} // namespace
} // namespace hamcam::test
