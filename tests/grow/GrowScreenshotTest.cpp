#include "grow/GrowTestFixture.h"

#include "engine/Renderer.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

// Drawn frames of grow pages. The pictures are kept where HAMCAM_SCREENSHOT_DIR says (to look
// at), otherwise in the test's own folder.
class GrowScreenshotTest : public GrowTestFixture {
protected:
    HeadlessEngine::Options options() const override {
        HeadlessEngine::Options o;
        o.withRenderer = true;
        return o;
    }

    struct Shot {
        std::vector<unsigned char> rgba;
        int width = 0;
        int height = 0;

        // Mean brightness of the square of `half` design points around (x, y).
        double brightness(float x, float y, float half) const {
            const float scale = static_cast<float>(width) / 640.0f;
            double sum = 0;
            int count = 0;
            for (int py = static_cast<int>((960 - y - half) * scale);
                 py < static_cast<int>((960 - y + half) * scale); ++py) {
                for (int px = static_cast<int>((x - half) * scale);
                     px < static_cast<int>((x + half) * scale); ++px) {
                    std::size_t i = (static_cast<std::size_t>(py) * width + px) * 4;
                    sum += (rgba[i] + rgba[i + 1] + rgba[i + 2]) / 3.0;
                    ++count;
                }
            }
            return count > 0 ? sum / count : 0;
        }
    };

    // Share of the pixels in the upper half of the ring between two radii (design points)
    // around the screen centre that differ clearly between two shots.
    static double ringDifference(const Shot& a, const Shot& b, float inner, float outer) {
        int differ = 0;
        int total = 0;
        const float scale = static_cast<float>(a.width) / 640.0f;
        for (int y = 0; y < a.height; y += 2) {
            for (int x = 0; x < a.width; x += 2) {
                const float dx = static_cast<float>(x) / scale - 320;
                const float dy = static_cast<float>(y) / scale - 480;
                const float r = std::sqrt(dx * dx + dy * dy);
                if (r < inner || r > outer || dy > 0) {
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
        return total > 0 ? static_cast<double>(differ) / total : 0;
    }

    Shot shoot(const Page& page, const std::string& name) {
        enterGrow(page);
        stepSeconds(1.2);
        const char* dir = std::getenv("HAMCAM_SCREENSHOT_DIR");
        std::string path = (dir != nullptr ? std::string(dir) : headless().tempDir()) + "/" + name;
        EXPECT_TRUE(screenshot(path)) << path;
        Shot shot;
        EXPECT_TRUE(renderer()->readPixels(shot.rgba, shot.width, shot.height));
        return shot;
    }
};

TEST_F(GrowScreenshotTest, OpenClosedAndTopLevelPagesDrawEveryPictureTheyName) {
    ASSERT_NE(renderer(), nullptr);
    Shot open = shoot({.kind = 0, .balance = 1234, .level = 3, .exp = 5000}, "grow-open.png");
    Shot closed = shoot({.kind = 4, .balance = 1234, .openKinds = 2}, "grow-closed.png");
    Shot top = shoot({.kind = 0, .balance = 1234, .level = 10, .exp = 248654}, "grow-top.png");
    ASSERT_FALSE(open.rgba.empty());
    for (const std::string& line : log().lines()) {
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
    }
    EXPECT_TRUE(noPlaceholders());
    // The silhouette is far darker than the golden hamster on the same spot.
    EXPECT_LT(closed.brightness(320, 530, 60), open.brightness(320, 530, 60) - 60);
    // Above and beside the same hamster, the top-level shine's rays cover much of the backdrop.
    EXPECT_GT(ringDifference(open, top, 170, 260), 0.2);
}

// The lower part of the page, between the common bar and the hamster: the level card with the
// level number and the bar's frame beside it, the remaining experience, the nine-digit balance in
// its frame and the level-up button under it. The moving parts (the hamster and the top-level
// shine) are hidden, so the image holds only the pictures that must keep clear of each other.
TEST_F(GrowScreenshotTest, TheLevelCardBalanceAndButtonLookAsExpected) {
    ASSERT_NE(renderer(), nullptr);
    struct Case {
        const char* name;
        Page page;
    };
    const Case cases[] = {
        {"level7", {.kind = 0, .balance = 123456789, .level = 7, .exp = 100000}},
        {"level10", {.kind = 0, .balance = 123456789, .level = 10, .exp = 248654}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterGrow(c.page);
        stepSeconds(1.2);
        ASSERT_NE(hamster(), nullptr);
        ASSERT_NE(shine(), nullptr);
        hamster()->setVisible(false);
        shine()->setVisible(false);
        EXPECT_TRUE(matchesExpected("grow", c.name, {0, 236, 640, 230}));
    }
    EXPECT_TRUE(noPlaceholders());
}

} // namespace
} // namespace hamcam::test
