#include "data/EndingTag.h"
#include "ending/EndingHamsterAddBridgeData.h"
#include "ending/EndingHamsterContent.h"
#include "ending/EndingPanelAddBridgeData.h"
#include "ending/EndingPanelContent.h"
#include "support/GameScreenFixture.h"
#include "support/ScreenProbe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>

namespace hamcam::test {
namespace {

// The ending and the staff roll as a player sees them, from the star story's hand-over to the
// home screen, with every picture found.
class EndingScreenshotTest : public GameScreenFixture {
protected:
    HeadlessEngine::Options options() const override { return {}; }

    void shoot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(HAMCAM_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(screenshot((dir / (name + ".png")).string())) << name;
    }
};

TEST_F(EndingScreenshotTest, EveryPictureOfTheEndingAndTheStaffRollIsFound) {
    ASSERT_NE(renderer(), nullptr);
    enter(SceneId::SCENE_ENDING, State::FLOW_ENDING_START);
    // Moments: hamsters sliding in, all in with the first panel, a wiggle, the last panel.
    struct Shot {
        double after;
        const char* name;
    };
    for (const Shot& shot : {Shot{2.0, "ending_hamsters"}, Shot{3.0, "ending_panel1"},
                             Shot{10.0, "ending_panel4"}, Shot{12.0, "ending_panel7"}}) {
        stepSeconds(shot.after);
        shoot(shot.name);
    }
    ASSERT_TRUE(stepUntilState(State::FLOW_STAFFROLL_START, 60 * 10));
    for (const Shot& shot : {Shot{2.0, "staffroll_credit1"}, Shot{4.6, "staffroll_credit2"},
                             Shot{4.6, "staffroll_credit3"}}) {
        stepSeconds(shot.after);
        shoot(shot.name);
    }
    ASSERT_TRUE(stepUntilState(State::FLOW_GAME_START, 60 * 10));
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
        EXPECT_EQ(line.find("cannot read"), std::string::npos) << line;
        EXPECT_EQ(line.find("アニメの絵がない"), std::string::npos) << line;
    }
    EXPECT_TRUE(noPlaceholders());
}

// The panel on screen now, or none.
ending::EndingPanelContent* shownPanel(engine::Node* panels) {
    for (engine::Node* child : panels->getChildren()) {
        if (auto* panel = dynamic_cast<ending::EndingPanelContent*>(child)) {
            return panel;
        }
    }
    return nullptr;
}

// How far the drawn box strayed from the resting one: its centre, and the edge that moved most.
struct Drift {
    float centre = 0;
    float edge = 0;
};
Drift drift(const engine::Rect& rest, const engine::Rect& now) {
    return {std::hypot(now.getMidX() - rest.getMidX(), now.getMidY() - rest.getMidY()),
            std::max({std::fabs(now.getMinX() - rest.getMinX()),
                      std::fabs(now.getMaxX() - rest.getMaxX()),
                      std::fabs(now.getMinY() - rest.getMinY()),
                      std::fabs(now.getMaxY() - rest.getMaxY())})};
}

// A wiggling hamster rocks in place: the pixels it draws stay within a few points of where it
// drew them at rest, through every wiggle, and it really turns meanwhile.
TEST_F(EndingScreenshotTest, AWigglingHamsterRocksInPlace) {
    using data::EndingTag;
    constexpr int kWiggling = ending::EndingHamsterAddBridgeData::CREATE_NUM;
    // A 10 degree turn about the picture's own centre keeps the drawn box's centre within a
    // point or two and moves an edge of the 160-point hamster by 8 (its ears); a box turned whole
    // would move 12. A swing about a far pivot carried it by about 80.
    constexpr float kMostCentreDrift = 3.0f;
    constexpr float kMostEdgeDrift = 10.0f;
    // Looked at every few frames: a wiggle's quarter is 12 frames.
    constexpr int kEvery = 3;
    ASSERT_NE(renderer(), nullptr);
    enter(SceneId::SCENE_ENDING, State::FLOW_ENDING_START);
    engine::Node* layer = runningLayer();
    auto* hamsters = childByTag<engine::Node>(layer, EndingTag::ENDING_CLASS_HAMSTER_MANAGER);
    auto* panels = childByTag<engine::Node>(layer, EndingTag::ENDING_CLASS_PANEL_MANAGER);
    ASSERT_NE(hamsters, nullptr);
    ASSERT_NE(panels, nullptr);
    auto hamster = [hamsters](int i) {
        return childByTag<ending::EndingHamsterContent>(hamsters,
                                                        EndingTag::ENDING_CLASS_HAMSTER + i);
    };
    // The first panel comes once every hamster is in; nobody wiggles under it.
    ASSERT_TRUE(stepUntil([&] { return shownPanel(panels) != nullptr; }, 60 * 10));
    step();
    std::array<engine::Rect, kWiggling> rest{};
    for (int i = 0; i < kWiggling; ++i) {
        ASSERT_NE(hamster(i), nullptr) << i;
        const Footprint atRest = footprint(hamster(i));
        ASSERT_GT(atRest.pixels, 2000) << "hamster " << i << ": " << describe(atRest);
        rest[static_cast<std::size_t>(i)] = atRest.bounds;
    }
    std::array<Drift, kWiggling> worst{};
    std::array<float, kWiggling> mostTurn{};
    std::array<bool, kWiggling> shot{};
    for (int frame = 0; state() == State::FLOW_ENDING_START && frame < 60 * 30; ++frame) {
        step();
        ending::EndingPanelContent* panel = shownPanel(panels);
        if (frame % kEvery != 0 || panel == nullptr) {
            continue;
        }
        const int i = ending::EndingPanelAddBridgeData::getWiggleHamster(panel->getIndex());
        if (i == ending::EndingPanelAddBridgeData::NO_HAMSTER || hamster(i) == nullptr) {
            continue;
        }
        const auto at = static_cast<std::size_t>(i);
        const float turn = std::fabs(hamster(i)->getContentImage()->getRotation());
        mostTurn[at] = std::max(mostTurn[at], turn);
        const Footprint now = footprint(hamster(i));
        const Drift moved = drift(rest[at], now.bounds);
        worst[at].centre = std::max(worst[at].centre, moved.centre);
        worst[at].edge = std::max(worst[at].edge, moved.edge);
        if (!shot[at] && turn >= 9.0f) {
            shot[at] = true;
            shoot("ending_wiggle_hamster" + std::to_string(i));
        }
    }
    for (int i = 0; i < kWiggling; ++i) {
        SCOPED_TRACE("hamster " + std::to_string(i));
        const auto at = static_cast<std::size_t>(i);
        EXPECT_NEAR(mostTurn[at], 10.0f, 1.5f) << "did not wiggle";
        EXPECT_LE(worst[at].centre, kMostCentreDrift);
        EXPECT_LE(worst[at].edge, kMostEdgeDrift);
    }
}

} // namespace
} // namespace hamcam::test
