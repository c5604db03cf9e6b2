#include "logo/LogoScene.h"

#include "engine/Sprite.h"
#include "support/GameScreenFixture.h"

namespace hamcam::test {
namespace {

class LogoScreenshotTest : public GameScreenFixture {
protected:
    HeadlessEngine::Options options() const override { return drawn(); }
};

// The logo is the one picture of its screen: 480 x 240 in the middle of the design screen.
TEST_F(LogoScreenshotTest, TheLogoShowsInTheMiddleWithItsPictureFound) {
    ASSERT_NE(renderer(), nullptr);
    enter(SceneId::SCENE_LOGO, State::FLOW_LOGO_START);
    step();
    ASSERT_NE(runningLayerAs<logo::LogoScene>(), nullptr);
    EXPECT_TRUE(saveScreenshot("logo.png"));
    EXPECT_TRUE(noPlaceholders());
    // Around the logo the scene's white backdrop shows, not an undrawn black screen.
    const Frame shot = frame();
    for (engine::Vec2 corner : {engine::Vec2(20, 20), engine::Vec2(620, 940)}) {
        EXPECT_EQ(shot.at(corner), (engine::Color4B{255, 255, 255, 255}))
            << describe(shot.at(corner));
    }

    engine::Sprite* logo = nullptr;
    for (engine::Node* child : runningLayer()->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite != nullptr) {
            logo = sprite;
        }
    }
    ASSERT_NE(logo, nullptr);
    const Footprint shown = footprint(logo);
    SCOPED_TRACE(describe(shown));
    EXPECT_GT(shown.pixels, 480 * 240 / 10);
    EXPECT_TRUE(engine::Rect(80, 360, 480, 240).containsPoint(shown.bounds.origin));
    EXPECT_NEAR(shown.bounds.getMidX(), 320, 40);
    EXPECT_NEAR(shown.bounds.getMidY(), 480, 40);
}

} // namespace
} // namespace hamcam::test
