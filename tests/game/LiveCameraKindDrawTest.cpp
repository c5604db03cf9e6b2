#include "game/HomeScreenFixture.h"

#include <array>

using hamcam::test::HomeScreenTest;

namespace {

using game::LiveCameraHamster;

struct FixedDraw {
    std::vector<float> weights;
    double r;
    int kind;
};

// The walk over the shares of the weights, at fixed random values: each kind owns the slice
// [lower / sum, upper / sum], and a value on a border goes to the lower kind.
TEST(LiveCameraKindDraw, EachRandomValueFallsToTheKindWhoseShareHoldsIt) {
    const std::vector<float> two{80, 80};
    const std::vector<float> five{80, 80, 40, 40, 0.1f};
    const std::vector<float> grown{107, 80};
    const FixedDraw cases[] = {
        {two, 0.0, 0},
        {two, 0.4999, 0},
        {two, 0.5, 0},
        {two, 0.5001, 1},
        {two, 0.9999, 1},
        // Borders at 80, 160, 200 and 240 of 240.1.
        {five, 0.3331, 0},
        {five, 0.3335, 1},
        {five, 0.6663, 1},
        {five, 0.6665, 2},
        {five, 0.8329, 2},
        {five, 0.8331, 3},
        {five, 0.9995, 3},
        {five, 0.99996, 4},
        {grown, 107.0 / 187.0 - 1e-4, 0},
        {grown, 107.0 / 187.0 + 1e-4, 1},
        // Nothing to draw from: kind 0.
        {{0, 0}, 0.7, 0},
        {{}, 0.2, 0},
    };
    for (const FixedDraw& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(LiveCameraHamster::selectKindByWeight(c.weights, c.r), c.kind);
    }
}

class LiveCameraWeightTest : public HomeScreenTest {
protected:
    static void setLevel(int accessorKind, int level) {
        store().setInt(
            DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER + "_" + std::to_string(accessorKind), level);
    }
    // How often each camera kind comes out of `draws` draws of a camera's hamster.
    static std::array<int, 5> drawMany(int draws) {
        std::array<int, 5> counts{};
        LiveCameraHamster* hamster = camera(0)->getHamster();
        for (int i = 0; i < draws; ++i) {
            int kind = hamster->selectHamsterKind();
            EXPECT_GE(kind, 0);
            EXPECT_LT(kind, 5);
            if (kind >= 0 && kind < 5) {
                ++counts[static_cast<std::size_t>(kind)];
            }
        }
        return counts;
    }
};

TEST_F(LiveCameraWeightTest, TwoKindsAtLevelOneComeEquallyOften) {
    enterHome();
    EXPECT_EQ(camera(0)->getHamster()->getKindWeights(), (std::vector<float>{80, 80}));
    constexpr int kDraws = 20000;
    std::array<int, 5> counts = drawMany(kDraws);
    EXPECT_NEAR(counts[0] / double(kDraws), 0.5, 0.02);
    EXPECT_NEAR(counts[1] / double(kDraws), 0.5, 0.02);
    EXPECT_EQ(counts[2] + counts[3] + counts[4], 0);
}

TEST_F(LiveCameraWeightTest, WeightsFollowTheKeepersLevelsInTheirOwnOrder) {
    // Golden (kept first by the keepers) at level 10, djunga at 1: camera kind 0, djunga, is
    // weighed with the golden keeper's 107 and camera kind 1, golden, with djunga's 80.
    setLevel(0, 10);
    setLevel(1, 1);
    enterHome();
    EXPECT_EQ(camera(0)->getHamster()->getKindWeights(), (std::vector<float>{107, 80}));
    constexpr int kDraws = 20000;
    std::array<int, 5> counts = drawMany(kDraws);
    EXPECT_NEAR(counts[0] / double(kDraws), 107.0 / 187.0, 0.02);
    EXPECT_NEAR(counts[1] / double(kDraws), 80.0 / 187.0, 0.02);
}

TEST_F(LiveCameraWeightTest, WithAllFiveUnlockedTheBlackHamsterIsRare) {
    store().setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 5);
    enterHome();
    std::vector<float> weights = camera(0)->getHamster()->getKindWeights();
    ASSERT_EQ(weights.size(), 5u);
    EXPECT_EQ(weights, (std::vector<float>{80, 80, 40, 40, 0.1f}));
    constexpr int kDraws = 50000;
    std::array<int, 5> counts = drawMany(kDraws);
    // 0.1 / 240.1 of the draws: about 21 in 50 000.
    EXPECT_GT(counts[4], 2);
    EXPECT_LT(counts[4], 60);
    EXPECT_NEAR(counts[2] / double(kDraws), 40.0 / 240.1, 0.015);
}

TEST_F(LiveCameraWeightTest, ATopLevelKindWeighsItsFullPercent) {
    store().setInt(DataKey::DATAKEY_INT_OPEN_HAMSTER_NUM, 5);
    for (int kind = 0; kind < 5; ++kind) {
        setLevel(kind, 10);
    }
    enterHome();
    EXPECT_EQ(camera(0)->getHamster()->getKindWeights(),
              (std::vector<float>{107, 107, 49, 49, 4.6f}));
}

} // namespace
