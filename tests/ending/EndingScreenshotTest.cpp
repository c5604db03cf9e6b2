#include "support/GameScreenFixture.h"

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

} // namespace
} // namespace hamcam::test
