#include "game/GameCalcNeglectFood.h"
#include "game/HomeScreenFixture.h"

using game::GameCalcNeglectFood;
using hamcam::test::HomeScreenTest;

namespace {

constexpr int kMinute = 60;
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

struct Gathering {
    int away;
    int level;
    float percent;
    int foods;
};

// The golden kind (80 + 3 per level) and the black kind (0.1 + 0.5 per level), gathered in
// single precision and rounded half away from zero.
TEST(GameCalcNeglectFood, GathersOneShareOfTheKindsPercentPerTwentyMinutesAfterTheFirstThirty) {
    const Gathering cases[] = {
        {29 * kMinute, 10, 107, 0},
        {1800, 10, 107, 0}, // 0 steps
        {2999, 10, 107, 0}, // still 0 steps
        {3000, 10, 107, 0}, // 1 step: 0.321
        {50 * kMinute, 1, 80, 0},
        {50 * kMinute, 5, 92, 0},
        {2 * kHour + 10 * kMinute, 1, 80, 0},   // 0.12
        {2 * kHour + 10 * kMinute, 5, 92, 1},   // 0.69
        {2 * kHour + 10 * kMinute, 10, 107, 2}, // 1.605
        {kDay, 1, 80, 2},                       // 1.68
        {kDay, 5, 92, 10},                      // 9.66
        {kDay, 10, 107, 22},                    // 22.47
        {7 * kDay, 1, 80, 12},                  // 12.05
        {7 * kDay, 5, 92, 69},                  // before the cap
        {7 * kDay, 10, 107, 161},
        {7 * kDay, 1, 0.1f, 0}, // 0.015
        {kDay, 10, 4.6f, 1},    // 0.966
        {-kHour, 10, 107, 0},   // a clock set back
        {-2147483647, 10, 107, 0},
    };
    for (const Gathering& c : cases) {
        SCOPED_TRACE(c.away);
        SCOPED_TRACE(c.level);
        EXPECT_EQ(GameCalcNeglectFood::calcGatheredFood(c.away, c.level, c.percent), c.foods);
    }
}

TEST(GameCalcNeglectFood, TheStoredCountStaysWithinNoneToFifty) {
    EXPECT_EQ(GameCalcNeglectFood::addNeglectFood(0, 22), 22);
    EXPECT_EQ(GameCalcNeglectFood::addNeglectFood(45, 12), 50);
    EXPECT_EQ(GameCalcNeglectFood::addNeglectFood(50, 161), 50);
    // A negative count from a damaged save counts as none.
    EXPECT_EQ(GameCalcNeglectFood::addNeglectFood(-40, 3), 3);
    EXPECT_EQ(GameCalcNeglectFood::addNeglectFood(2147483647, 2147483647), 50);
}

class IdleGatheringTest : public HomeScreenTest {
protected:
    static std::string neglectKey(int kind) {
        return DataKey::DATAKEY_INT_MULTI_NEGLECT_HAMSTER + "_" + std::to_string(kind);
    }
    static int neglect(int kind) { return store().getInt(neglectKey(kind)); }
    static void setLevel(int kind, int level) {
        store().setInt(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" + std::to_string(kind),
                       level);
    }
    // The player left `seconds` ago.
    static void leftAgo(int seconds) {
        store().setInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, now() - seconds);
    }
    // Leaves the home screen now (the stamp a bar button writes) for the logo.
    void leaveHome() {
        store().setInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, now());
        changer()->changeScene(1, 0);
        step(2);
    }
};

TEST_F(IdleGatheringTest, GoldenAtLevelTenGathersTwentyTwoADayAwayEachTime) {
    setLevel(0, 10);
    leftAgo(kDay);
    enterHome();
    EXPECT_EQ(neglect(0), 22);
    EXPECT_EQ(neglect(1), 2); // djunga at level 1
    // Counted once per build of the home screen.
    stepSeconds(2);
    EXPECT_EQ(neglect(0), 22);

    leaveHome();
    engine::clock::advanceFake(kDay);
    enterHome();
    EXPECT_EQ(neglect(0), 44);
}

TEST_F(IdleGatheringTest, TheCountStopsAtFifty) {
    store().setInt(neglectKey(0), 45);
    leftAgo(7 * kDay);
    enterHome();
    EXPECT_EQ(neglect(0), 50);
}

TEST_F(IdleGatheringTest, UnderHalfAnHourAwayNothingIsGatheredHoweverOftenTheScreenIsBuilt) {
    setLevel(0, 10);
    for (int visit = 0; visit < 3; ++visit) {
        leftAgo(29 * kMinute);
        enterHome();
        changer()->changeScene(1, 0);
        step(2);
    }
    EXPECT_EQ(neglect(0), 0);
    EXPECT_EQ(neglect(1), 0);
}

TEST_F(IdleGatheringTest, AClockSetBackGathersNothing) {
    setLevel(0, 10);
    store().setInt(data::CommonDataKey::DATAKEY_INT_PAUSE_TIME, now() + kDay);
    enterHome();
    EXPECT_EQ(neglect(0), 0);
}

TEST_F(IdleGatheringTest, KindsNotUnlockedAreLeftAlone) {
    store().setInt(neglectKey(2), 7);
    store().setInt(neglectKey(4), 3);
    leftAgo(7 * kDay);
    enterHome();
    EXPECT_EQ(neglect(0), 12);
    EXPECT_EQ(neglect(1), 12);
    EXPECT_EQ(neglect(2), 7);
    EXPECT_EQ(neglect(4), 3);
}

TEST_F(IdleGatheringTest, LevelsAndCountsOutOfRangeAreHeldToWhatTheGameCanReach) {
    // A damaged save: golden at level 99 gathers as level 10, djunga at 0 as level 1, and a
    // negative count starts from none.
    setLevel(0, 99);
    setLevel(1, 0);
    store().setInt(neglectKey(1), -5);
    leftAgo(kDay);
    enterHome();
    EXPECT_EQ(neglect(0), 22);
    EXPECT_EQ(neglect(1), 2);
}

} // namespace
