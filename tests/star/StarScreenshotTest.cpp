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

// The lower part of the screen: the star's name plate over the level card, the card with the
// level number and the bar's frame, the remaining experience, the nine-digit balance in its frame
// and the level-up button. The star and the blinking lights are hidden: the image holds only the
// pictures that must keep clear of each other.
TEST_F(StarScreenshotTest, TheNamePlateLevelCardBalanceAndButtonLookAsExpected) {
    openStars(3);
    growing(5, 1, 0, 123456789);
    enterStar();
    stepSeconds(1.0);
    for (int tag : {StarTag::STAR_CLASS_CONTENT, StarTag::STAR_CLASS_EFFECT_BACK_LIGHT}) {
        engine::Node* node = actor<engine::Node>(tag);
        ASSERT_NE(node, nullptr) << tag;
        node->setVisible(false);
    }
    EXPECT_TRUE(matchesExpected("star", "lower", {0, 236, 640, 230}));
    EXPECT_TRUE(noPlaceholders());
}

// A new star, drawn at 0.109375 of its 128-point picture, still shows as a solid little light:
// whatever its shape (star 5 is a thin crescent), its glow fills most of its 14 points.
TEST_F(StarScreenshotTest, ANewStarShowsASolidCoreAtItsSmallestSize) {
    for (int star : {1, 5, 9}) {
        SCOPED_TRACE(star);
        growing(star, 1, 0, 100);
        enterStar();
        step(2);
        engine::Node* content = actor<engine::Node>(StarTag::STAR_CLASS_CONTENT);
        ASSERT_NE(content, nullptr);
        // The blinking lights behind it are left out, so that the footprint is the star's own.
        actor<engine::Node>(StarTag::STAR_CLASS_EFFECT_BACK_LIGHT)->setVisible(false);
        const Footprint shown = footprint(content);
        EXPECT_GE(shown.pixels, 120) << describe(shown);
        EXPECT_TRUE(engine::Rect(310, 470, 20, 20).containsPoint(shown.bounds.origin))
            << describe(shown);
    }
}

} // namespace
} // namespace hamcam::test
