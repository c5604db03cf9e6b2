#include "harvest/HarvestScene.h"

#include "data/GameConstData.h"
#include "harvest/HarvestTestFixture.h"

#include <climits>
#include <string>

namespace hamcam::test {
namespace {

using data::State;

class HarvestSceneTest : public HarvestTestFixture {
protected:
    // Pushes a harvest of the camera kind over the home stand-in and runs it to its result;
    // the one food it caught (empty when not exactly one food's count moved).
    std::string harvest(int cameraKind) {
        pushHarvest(cameraKind);
        step();
        EXPECT_EQ(state(), State::FLOW_HARVEST_LOAD) << "the harvest builds in its first frame";
        std::map<std::string, int> before = foodCounts();
        stepToResult();
        EXPECT_EQ(state(), State::FLOW_HARVEST_START);
        std::vector<std::string> caught = changedFoods(before, foodCounts());
        EXPECT_EQ(caught.size(), 1u);
        return caught.size() == 1 ? caught.front() : std::string();
    }
};

TEST_F(HarvestSceneTest, ACameraPushRecordsTheCatchAndATapAfterTheResultPopsBack) {
    startHome();
    setLevel(1, 5);
    std::string key = harvest(0);
    ASSERT_EQ(key.rfind("djunga_", 0), 0u) << key;
    ASSERT_NE(runningLayer(), nullptr);
    EXPECT_NE(dynamic_cast<harvest::HarvestScene*>(runningLayer()), nullptr);

    data::HamsterBridgeData* caught = food(key);
    ASSERT_NE(caught, nullptr);
    int count = foodCount(key);
    int point = caught->getPoint();
    EXPECT_GE(count, 3);
    EXPECT_LE(count, 10);
    EXPECT_EQ(pendingPoints(), caught->getPoint() * count);
    EXPECT_TRUE(foodAppear(key));
    EXPECT_TRUE(foodNew(key));
    EXPECT_TRUE(store().getBool(data::DataKey::DATAKEY_BOOL_LIVECAMERA_POP))
        << "the flag keeps further camera taps out while the harvest shows";

    tap({320, 480});
    step();
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_FALSE(store().getBool(data::DataKey::DATAKEY_BOOL_LIVECAMERA_POP));
    EXPECT_NE(dynamic_cast<HomeStandInScene*>(runningLayer()), nullptr);
    EXPECT_EQ(pendingPoints(), point * count) << "the home screen pays it, not us";
}

TEST_F(HarvestSceneTest, TapsWhileTheHarvestLoadsAreIgnored) {
    startHome();
    pushHarvest(1);
    int frames = 0;
    while (state() != State::FLOW_HARVEST_START && frames < kMaxLoadFrames) {
        tap({320, 480});
        tap({10, 10});
        step();
        ++frames;
        if (state() != State::FLOW_HARVEST_START) {
            EXPECT_NE(dynamic_cast<harvest::HarvestScene*>(runningLayer()), nullptr)
                << "left during load at frame " << frames;
        }
    }
    ASSERT_EQ(state(), State::FLOW_HARVEST_START);
    EXPECT_TRUE(store().getBool(data::DataKey::DATAKEY_BOOL_LIVECAMERA_POP));
    EXPECT_GT(pendingPoints(), 0);

    // The first tap after the result leaves, from any corner of the display.
    tap({1, 959});
    step();
    EXPECT_EQ(state(), State::FLOW_GAME_START);
    EXPECT_NE(dynamic_cast<HomeStandInScene*>(runningLayer()), nullptr);
}

// Camera kind order: 0 djunga, 1 golden, 2 roboro, 3 canbel, 4 black; anything else, as an old
// or damaged save may hold, harvests djunga.
TEST_F(HarvestSceneTest, TheStoredCameraKindChoosesTheKindAndStrayValuesFallBackToDjunga) {
    const struct {
        int cameraKind;
        const char* prefix;
    } cases[] = {{0, "djunga_"}, {1, "golden_"},  {2, "roboro_"},
                 {3, "canbel_"}, {4, "black_"},   {5, "djunga_"},
                 {7, "djunga_"}, {-3, "djunga_"}, {INT_MIN, "djunga_"}};
    startHome();
    for (const auto& c : cases) {
        std::string key = harvest(c.cameraKind);
        EXPECT_EQ(key.rfind(c.prefix, 0), 0u) << "camera kind " << c.cameraKind << ": " << key;
        tap({320, 480});
        step();
        ASSERT_EQ(state(), State::FLOW_GAME_START);
    }
}

TEST_F(HarvestSceneTest, TheFirstCatchSetsAppearAndNewALaterOneOnlyRaisesTheCount) {
    // The black kind has no "N" food: at level 1 no food weighs anything and the draw falls
    // back to its first food, so every catch is the same.
    startHome();
    std::string first = harvest(4);
    ASSERT_EQ(first, "black_ago");
    int firstCount = foodCount(first);
    EXPECT_TRUE(foodAppear(first));
    EXPECT_TRUE(foodNew(first));
    tap({320, 480});
    step();

    // The album clears "new" once the food is looked at.
    store().setBool(foodKey(first, data::HamsterDataAccessor::CHANGE_KIND_NEW), false);
    std::string second = harvest(4);
    ASSERT_EQ(second, first);
    int secondCount = foodCount(first) - firstCount;
    EXPECT_GE(secondCount, 1);
    EXPECT_LE(secondCount, 2);
    EXPECT_TRUE(foodAppear(first));
    EXPECT_FALSE(foodNew(first)) << "only a first catch marks the food new";
    // Nothing was paid between the two: the second catch replaces the pending points.
    EXPECT_EQ(pendingPoints(), food(first)->getPoint() * secondCount);
}

// A stored level outside 1..10 (an old or damaged save) counts as the nearest valid level.
TEST_F(HarvestSceneTest, CountsFollowTheLevelAndStrayLevelsAreHeldToTheirRange) {
    const struct {
        int storedLevel;
        int low;
        int high;
    } cases[] = {{1, 1, 2}, {10, 5, 20}, {0, 1, 2}, {-4, 1, 2}, {99, 5, 20}};
    startHome();
    for (const auto& c : cases) {
        setLevel(0, c.storedLevel);
        std::map<std::string, int> before;
        pushHarvest(1);
        step();
        before = foodCounts();
        stepToResult();
        std::vector<std::string> caught = changedFoods(before, foodCounts());
        ASSERT_EQ(caught.size(), 1u) << "level " << c.storedLevel;
        int count = foodCount(caught.front()) - before[caught.front()];
        EXPECT_GE(count, c.low) << "level " << c.storedLevel;
        EXPECT_LE(count, c.high) << "level " << c.storedLevel;
        EXPECT_EQ(pendingPoints(), food(caught.front())->getPoint() * count);
        tap({320, 480});
        step();
    }
}

// Catalogue points and stored counts large enough to overflow must not pay or store a wrapped
// value: the pending points stop at the largest total, the count at the int range.
TEST_F(HarvestSceneTest, HugePointsAndCountsAreHeldInsteadOfOverflowing) {
    startHome();
    store().setInt(foodKey("black_ago", data::HamsterDataAccessor::CHANGE_KIND_COUNT), INT_MAX - 1);
    store().setInt(foodKey("black_ago", data::HamsterDataAccessor::CHANGE_KIND_UPDATE), 1);
    pushHarvest(4);
    step();
    ASSERT_NE(food("black_ago"), nullptr);
    food("black_ago")->setPoint(INT_MAX / 2);
    stepToResult();
    ASSERT_EQ(state(), State::FLOW_HARVEST_START);
    EXPECT_EQ(pendingPoints(), data::GameConstData::MAX_TOTAL_POINT);
    EXPECT_EQ(foodCount("black_ago"), INT_MAX);
}

TEST_F(HarvestSceneTest, APoppedHarvestLeavesNothingRunningAndTheNextOneStartsAfresh) {
    startHome();
    for (int visit = 0; visit < 3; ++visit) {
        std::string key = harvest(1);
        EXPECT_FALSE(key.empty());
        tap({320, 480});
        step(2);
        EXPECT_EQ(state(), State::FLOW_GAME_START);
    }
    // Extra taps on the home screen do nothing to the harvest state.
    tap({320, 480});
    step();
    EXPECT_EQ(state(), State::FLOW_GAME_START);
}

} // namespace
} // namespace hamcam::test
