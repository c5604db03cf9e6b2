/*
 * Renders the star screen to image files, first with the level-up button held and then with a
 * star's profile showing, and fails if a picture could not be loaded. The images are not compared
 * with references, so a layout change goes unnoticed here.
 */
#include "StarScreenFixture.h"

#include "star/StarBoxProfile.h"

#include <filesystem>

namespace hamcam::test {
namespace {

class StarScreenshotTest : public StarScreenFixture {
protected:
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        o.withRenderer = true;
        return o;
    }
    static std::string shot(const char* name) {
        const std::filesystem::path dir = std::filesystem::path(HAMCAM_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        return (dir / name).string();
    }
    // Called last, so that the log holds the loads of both pictured moments.
    void expectEveryPictureFound() const {
        for (const std::string& line : log().lines()) {
            EXPECT_EQ(line.find("not found"), std::string::npos) << line;
            EXPECT_EQ(line.find("cannot read"), std::string::npos) << line;
        }
        EXPECT_TRUE(noPlaceholders());
    }
};

TEST_F(StarScreenshotTest, MidGrowthAndAProfileWithEveryPictureFound) {
    // This opens stars 1 to 7, so star 6, tapped below, is open while star 12 is still growing.
    // The store is filled before entry.
    openStars(7);
    growing(12, 6, 700, 30000);
    store().setInt(DataKey::DATAKEY_INT_BOX_STAR, 1);
    enterStar();
    step(2);
    press(kLevelUpButton);
    step(20);
    // Taken before the release, to catch the button mid-hold.
    EXPECT_TRUE(screenshot(shot("star_growth.png")));
    release(kLevelUpButton);
    step(30);
    // Star 6 opens the second page of the box.
    press(engine::Vec2(295.0f, 903.0f));
    step(2);
    auto* profile = actor<star::StarBoxProfile>(StarTag::STAR_CLASS_BOX_PROFILE);
    ASSERT_NE(profile, nullptr);
    EXPECT_TRUE(profile->isVisible());
    EXPECT_EQ(profile->getStarIndex(), 6);
    EXPECT_TRUE(screenshot(shot("star_box_profile.png")));
    release(engine::Vec2(295.0f, 903.0f));
    expectEveryPictureFound();
}

} // namespace
} // namespace hamcam::test
