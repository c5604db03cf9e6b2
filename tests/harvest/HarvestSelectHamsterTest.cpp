#include "harvest/HarvestSelectHamster.h"

#include "data/GameConstData.h"
#include "data/HarvestTag.h"
#include "harvest/HarvestSelectLabel.h"
#include "harvest/HarvestTestFixture.h"

#include <climits>
#include <set>
#include <string>

namespace hamcam::test {
namespace {

using data::State;

class HarvestSelectHamsterTest : public HarvestTestFixture {
protected:
    void SetUp() override {
        HarvestTestFixture::SetUp();
        startHome();
        pushHarvest(0);
        stepToResult();
        ASSERT_EQ(state(), State::FLOW_HARVEST_START);
        select_ =
            actor<harvest::HarvestSelectHamster>(data::HarvestTag::HARVEST_CLASS_SELECT_HAMSTER);
        ASSERT_NE(select_, nullptr);
    }

    // The rarities of `draws` food draws from the kind's keeper at its stored level.
    std::multiset<std::string> drawRarities(int kind, int draws) {
        std::multiset<std::string> seen;
        data::BaseHamsterDataKeeper* foods = keeper(kind);
        for (int i = 0; i < draws; ++i) {
            data::HamsterBridgeData* food = foods->getData(select_->getRandomHamsterFood(foods));
            seen.insert(food != nullptr ? food->getRarity() : "none");
        }
        return seen;
    }

    harvest::HarvestSelectHamster* select_ = nullptr;
};

std::set<std::string> distinct(const std::multiset<std::string>& all) {
    return {all.begin(), all.end()};
}

// The rarity weights of the kind's level decide which foods can come at all: "R" from level 2,
// "SR" from 5, "SSR" from 8. Each kind's catalogue holds these rarities (accessor order):
// golden N R SR, djunga N R SR, roboro N R SR SSR, canbel N SR SSR, black SR SSR.
TEST_F(HarvestSelectHamsterTest, TheLevelsRarityWeightsDecideWhichFoodsCanAppear) {
    using Set = std::set<std::string>;
    const struct {
        int kind;
        int level;
        Set rarities;
    } cases[] = {
        {0, 1, {"N"}},
        {0, 2, {"N", "R"}},
        {0, 4, {"N", "R"}},
        {0, 5, {"N", "R", "SR"}},
        {0, 10, {"N", "R", "SR"}},
        {2, 1, {"N"}},
        {2, 7, {"N", "R", "SR"}},
        {2, 8, {"N", "R", "SR", "SSR"}},
        {3, 4, {"N"}},
        {3, 8, {"N", "SR", "SSR"}},
        // No "N" food: at level 1 nothing weighs anything and the first food is taken.
        {4, 1, {"SSR"}},
        {4, 5, {"SR"}},
        {4, 8, {"SR", "SSR"}},
    };
    for (const auto& c : cases) {
        setLevel(c.kind, c.level);
        EXPECT_EQ(distinct(drawRarities(c.kind, 6000)), c.rarities)
            << "kind " << c.kind << " level " << c.level;
    }
}

TEST_F(HarvestSelectHamsterTest, EachFoodIsDrawnInProportionToItsRarityWeight) {
    // Roboro at level 5: two "N" at 70, three "R" at 21, two "SR" at 1, three "SSR" at 0.
    setLevel(2, 5);
    const int draws = 40000;
    std::multiset<std::string> seen = drawRarities(2, draws);
    const double sum = 2 * 70 + 3 * 21 + 2 * 1;
    EXPECT_NEAR(seen.count("N") / double(draws), 140 / sum, 0.015);
    EXPECT_NEAR(seen.count("R") / double(draws), 63 / sum, 0.015);
    EXPECT_NEAR(seen.count("SR") / double(draws), 2 / sum, 0.004);
    EXPECT_EQ(seen.count("SSR"), 0u);
}

TEST_F(HarvestSelectHamsterTest, TheKindTagFollowsTheCameraKindOrder) {
    const struct {
        int cameraKind;
        int keeperTag;
    } cases[] = {
        {0, data::DataTag::DATA_CLASS_HAMSTER_DJUNGA},
        {1, data::DataTag::DATA_CLASS_HAMSTER_GOLDEN},
        {2, data::DataTag::DATA_CLASS_HAMSTER_ROBORO},
        {3, data::DataTag::DATA_CLASS_HAMSTER_CANBEL},
        {4, data::DataTag::DATA_CLASS_HAMSTER_BLACK},
        {5, data::DataTag::DATA_CLASS_HAMSTER_DJUNGA},
        {-1, data::DataTag::DATA_CLASS_HAMSTER_DJUNGA},
        {INT_MAX, data::DataTag::DATA_CLASS_HAMSTER_DJUNGA},
    };
    for (const auto& c : cases) {
        store().setInt(data::DataKey::DATAKEY_INT_LIVECAMERA_KIND, c.cameraKind);
        EXPECT_EQ(select_->getRandomHamsterTag(), c.keeperTag) << "camera kind " << c.cameraKind;
    }
}

// Pieces gathered: uniform over ceil(level / 2) .. 2 x level; every value of the range comes up.
TEST_F(HarvestSelectHamsterTest, CountsSpanHalfToTwiceTheLevel) {
    auto* label = actor<harvest::HarvestSelectLabel>(data::HarvestTag::HARVEST_CLASS_SELECT_LABEL);
    ASSERT_NE(label, nullptr);
    const struct {
        int level;
        int low;
        int high;
    } cases[] = {{1, 1, 2}, {2, 1, 4},  {3, 2, 6},   {5, 3, 10},      {10, 5, 20},
                 {0, 1, 2}, {-7, 1, 2}, {11, 5, 20}, {INT_MAX, 5, 20}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 4000; ++i) {
            seen.insert(label->calcRandomFoodNum(c.level));
        }
        std::set<int> expected;
        for (int n = c.low; n <= c.high; ++n) {
            expected.insert(n);
        }
        EXPECT_EQ(seen, expected) << "level " << c.level;
    }
}

TEST(HarvestPendingPointTest, PointTimesCountIsHeldWithinTheLargestTotal) {
    const struct {
        int point;
        int count;
        int pending;
    } cases[] = {
        {22, 2, 44},
        {680, 20, 13600},
        {0, 5, 0},
        {data::GameConstData::MAX_TOTAL_POINT, 1, data::GameConstData::MAX_TOTAL_POINT},
        {data::GameConstData::MAX_TOTAL_POINT / 2 + 1, 2, data::GameConstData::MAX_TOTAL_POINT},
        {INT_MAX, 20, data::GameConstData::MAX_TOTAL_POINT},
        {-50, 3, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(harvest::HarvestSelectLabel::calcPendingPoint(c.point, c.count), c.pending)
            << c.point << " x " << c.count;
    }
}

TEST(HarvestPendingPointTest, AFoodCountGrowsByTheCatchAndStopsAtTheIntRange) {
    EXPECT_EQ(harvest::HarvestSelectLabel::calcFoodCount(0, 2), 2);
    EXPECT_EQ(harvest::HarvestSelectLabel::calcFoodCount(41, 20), 61);
    EXPECT_EQ(harvest::HarvestSelectLabel::calcFoodCount(INT_MAX - 3, 20), INT_MAX);
    EXPECT_EQ(harvest::HarvestSelectLabel::calcFoodCount(-12, 3), 3) << "a damaged negative count";
}

} // namespace
} // namespace hamcam::test
