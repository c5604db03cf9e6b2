#include "data/HarvestTag.h"
#include "engine/Renderer.h"
#include "harvest/HarvestTestFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

using data::HarvestTag;
using data::State;

// Drawn frames of an "N" and an "SSR" harvest. The pictures are kept where HAMCAM_SCREENSHOT_DIR
// says (to look at), otherwise in the test's own folder.
class HarvestScreenshotTest : public HarvestTestFixture {
protected:
    struct Shot {
        std::vector<unsigned char> rgba;
        int width = 0;
        int height = 0;
    };

    // The result of a harvest of the camera kind, `seconds` after it shows.
    Shot shoot(int cameraKind, const std::string& name, double seconds) {
        startHome();
        pushHarvest(cameraKind);
        stepToResult();
        EXPECT_EQ(state(), State::FLOW_HARVEST_START);
        stepSeconds(seconds);
        const char* dir = std::getenv("HAMCAM_SCREENSHOT_DIR");
        std::string path = (dir != nullptr ? std::string(dir) : headless().tempDir()) + "/" + name;
        EXPECT_TRUE(screenshot(path)) << path;
        EXPECT_TRUE(noPlaceholders());
        // The food's name on its plate at the top, the points and count in the band above it,
        // the hamster in the middle, its kind and the rarity badge below.
        expectDrawn(
            runningLayer(),
            {{"hamster", HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER, 30000, {0, 300, 640, 380}},
             {"food name", HarvestTag::HARVEST_CLASS_LABEL_FOOD, 15000, {60, 740, 520, 120}},
             {"kind name",
              HarvestTag::HARVEST_CLASS_LABEL_HAMSTER_NAME,
              10000,
              {150, 150, 410, 110}},
             {"count", HarvestTag::HARVEST_CLASS_LABEL_FOOD_NUM, 100, {400, 870, 80, 60}},
             {"points", HarvestTag::HARVEST_CLASS_LABEL_POINT, 300, {160, 870, 120, 60}},
             {"rarity", HarvestTag::HARVEST_CLASS_LABEL_RARE, 8000, {10, 110, 200, 200}}});
        Shot shot;
        EXPECT_TRUE(renderer()->readPixels(shot.rgba, shot.width, shot.height));
        return shot;
    }

    // Share of the pixels in the ring between two radii (design points) around the centre that
    // differ clearly between two shots.
    static double ringDifference(const Shot& a, const Shot& b, float inner, float outer) {
        int differ = 0;
        int total = 0;
        const float scale = a.width / 640.0f;
        for (int y = 0; y < a.height; y += 2) {
            for (int x = 0; x < a.width; x += 2) {
                float dx = x / scale - 320;
                float dy = y / scale - 480;
                float r = std::sqrt(dx * dx + dy * dy);
                if (r < inner || r > outer) {
                    continue;
                }
                std::size_t i = (static_cast<std::size_t>(y) * a.width + x) * 4;
                int delta = std::abs(a.rgba[i] - b.rgba[i]) +
                            std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                            std::abs(a.rgba[i + 2] - b.rgba[i + 2]);
                differ += delta > 60 ? 1 : 0;
                ++total;
            }
        }
        return total > 0 ? double(differ) / total : 0;
    }
};

TEST_F(HarvestScreenshotTest, AnSSRCatchShinesAroundTheHamsterWhereAnNCatchShowsTheBackdrop) {
    ASSERT_NE(renderer(), nullptr);
    // Djunga at level 1 catches only "N" foods; black at level 1 always its first food, "SSR".
    Shot normal = shoot(0, "harvest-n.png", 1.15);
    tap({320, 480});
    step();
    Shot ssr = shoot(4, "harvest-ssr.png", 1.15);
    ASSERT_EQ(normal.rgba.size(), ssr.rgba.size());
    ASSERT_FALSE(normal.rgba.empty());
    // Beyond the hamster picture (about 170 points from the centre) the back shine turns.
    EXPECT_GT(ringDifference(normal, ssr, 200, 300), 0.2);
}

} // namespace
} // namespace hamcam::test
