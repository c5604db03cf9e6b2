#include "game/GameScene.h"
#include "app/ShellTestFixture.h"
#include "data/State.h"
#include "engine/Renderer.h"

#include <vector>

using hamcam::test::ShellTestFixture;

namespace {

class GameSceneTest : public ShellTestFixture {
protected:
    // Share of an 8 x 8 grid of sample pixels that are not the scene base's white.
    double coveredShare() {
        std::vector<unsigned char> rgba;
        int width = 0;
        int height = 0;
        EXPECT_TRUE(renderer()->readPixels(rgba, width, height));
        int covered = 0;
        for (int gy = 0; gy < 8; ++gy) {
            for (int gx = 0; gx < 8; ++gx) {
                int x = (2 * gx + 1) * width / 16;
                int y = (2 * gy + 1) * height / 16;
                const unsigned char* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                if (!(p[0] == 255 && p[1] == 255 && p[2] == 255)) {
                    ++covered;
                }
            }
        }
        return covered / 64.0;
    }
};

TEST_F(GameSceneTest, TheHomeScreenLoadsAtOnceAndItsBackdropCoversTheScreen) {
    ASSERT_NE(renderer(), nullptr);
    changer()->changeScene(2, 0);
    step();
    EXPECT_EQ(state(), data::State::FLOW_GAME_START);
    EXPECT_GT(coveredShare(), 0.9);
}

} // namespace
