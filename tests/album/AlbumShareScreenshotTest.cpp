#include "album/AlbumTestFixture.h"

#include "album/AlbumPanelShareButton.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"

#include <cstdlib>
#include <filesystem>

namespace hamcam::test {
namespace {

// The drawn album, and the picture the share buttons render.
class AlbumShareScreenshotTest : public AlbumTestFixture {
protected:
    struct Shot {
        std::vector<unsigned char> rgba;
        int width = 0;
        int height = 0;

        // The pixel under a design point (the shot is the 640 x 960 design screen, top row first).
        const unsigned char* at(int x, int y) const {
            const int row = height - 1 - y;
            return &rgba[(static_cast<std::size_t>(row) * width + x) * 4];
        }
    };

    HeadlessEngine::Options options() const override { return {}; }

    Shot frame() {
        Shot shot;
        EXPECT_TRUE(renderer()->readPixels(shot.rgba, shot.width, shot.height));
        return shot;
    }
    static Shot fromFile(const std::string& path) {
        Shot shot;
        engine::RefPtr<engine::Texture2D> picture(engine::Texture2D::createWithFile(path));
        if (picture && picture->copyPixels(shot.rgba)) {
            shot.width = picture->getPixelsWide();
            shot.height = picture->getPixelsHigh();
        }
        return shot;
    }
    // Keeps a picture to look at where HAMCAM_SCREENSHOT_DIR says.
    void keep(const std::string& name) {
        if (const char* dir = std::getenv("HAMCAM_SCREENSHOT_DIR")) {
            EXPECT_TRUE(screenshot(std::string(dir) + "/" + name));
        }
    }
    // Share of the pixels in a square of `half` points around a design point that differ
    // clearly between two shots.
    static double differing(const Shot& a, const Shot& b, engine::Vec2 centre, int half) {
        int differ = 0;
        int total = 0;
        for (int y = static_cast<int>(centre.y) - half; y <= static_cast<int>(centre.y) + half;
             ++y) {
            for (int x = static_cast<int>(centre.x) - half; x <= static_cast<int>(centre.x) + half;
                 ++x) {
                const unsigned char* p = a.at(x, y);
                const unsigned char* q = b.at(x, y);
                const int delta =
                    std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
                differ += delta > 40 ? 1 : 0;
                ++total;
            }
        }
        return double(differ) / total;
    }
    // Share of the opaque pixels of a picture file, drawn unscaled centred on a design point, that
    // the shot shows in their own colour.
    static double showsPicture(const Shot& shot, const std::string& file, engine::Vec2 centre) {
        const Shot picture = fromFile(engine::FileUtils::instance().fullPathForFilename(file));
        if (picture.rgba.empty()) {
            return 0;
        }
        const int left = static_cast<int>(centre.x) - picture.width / 2;
        const int top = static_cast<int>(centre.y) + picture.height / 2 - 1;
        int opaque = 0;
        int same = 0;
        for (int v = 0; v < picture.height; ++v) {
            for (int u = 0; u < picture.width; ++u) {
                const unsigned char* want =
                    &picture.rgba[(static_cast<std::size_t>(v) * picture.width + u) * 4];
                if (want[3] != 255) {
                    continue;
                }
                const unsigned char* got = shot.at(left + u, top - v);
                const int delta = std::abs(want[0] - got[0]) + std::abs(want[1] - got[1]) +
                                  std::abs(want[2] - got[2]);
                same += delta <= 24 ? 1 : 0;
                ++opaque;
            }
        }
        return opaque > 0 ? double(same) / opaque : 0;
    }
    static int creditLabels() {
        int n = 0;
        for (engine::Node* child : panel()->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            n +=
                sprite != nullptr && sprite->getTexture() != nullptr &&
                        sprite->getTexture()->getName() == album::AlbumPanelShareButton::CREDIT_FILE
                    ? 1
                    : 0;
        }
        return n;
    }
};

TEST_F(AlbumShareScreenshotTest, TheGridAndTheOpenPanelDrawNoMissingPicture) {
    ASSERT_NE(renderer(), nullptr);
    catchFood("roboro_corn", 2);
    catchFood("roboro_gyudon", 7);
    catchFood("roboro_breadcake", 1);
    enterAlbum(kRoboro);
    step(2);
    keep("album-grid.png");
    tapFood("roboro_gyudon");
    step(3);
    keep("album-panel.png");
    EXPECT_EQ(placeholders(runningLayer()), 0);
    EXPECT_FALSE(log().contains("not found"));
    EXPECT_TRUE(noPlaceholders());
}

TEST_F(AlbumShareScreenshotTest, TheSharedPictureShowsThePanelWithTheCreditAndNoneOfItsButtons) {
    ASSERT_NE(renderer(), nullptr);
    catchFood("golden_watermelon", 5);
    enterAlbum(kGolden);
    tapFood("golden_watermelon");
    step(3);
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    const Shot live = frame();
    const std::string path = album::AlbumPanelShareButton::getScreenshotPath();
    std::filesystem::remove(path);

    const engine::Vec2 buttons[] = {onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE),
                                    onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET),
                                    onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE)};
    tap(buttons[1]);
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const Shot shared = fromFile(path);
    ASSERT_EQ(shared.width, 640);
    ASSERT_EQ(shared.height, 960);

    // The three buttons are missing from the picture, where the screen shows them.
    for (engine::Vec2 button : buttons) {
        EXPECT_GT(differing(live, shared, button, 20), 0.5) << button.x << "," << button.y;
    }
    // The credit label lies over the panel's lower half, drawn as its file is; the screen never
    // shows it.
    const engine::Vec2 credit = panel()->getPosition() + engine::Vec2(0, -200);
    EXPECT_GT(showsPicture(shared, album::AlbumPanelShareButton::CREDIT_FILE, credit), 0.9);
    EXPECT_LT(showsPicture(live, album::AlbumPanelShareButton::CREDIT_FILE, credit), 0.5);
    // Elsewhere the panel is the panel: its name banner at the top is drawn the same.
    EXPECT_LT(differing(live, shared, panel()->getPosition() + engine::Vec2(0, 325), 20), 0.05);
    // Outside the panel the picture stays black: neither the grid nor the backdrop is in it.
    for (engine::Vec2 outside :
         {engine::Vec2(5, 5), engine::Vec2(634, 954), engine::Vec2(5, 480)}) {
        const unsigned char* p =
            shared.at(static_cast<int>(outside.x), static_cast<int>(outside.y));
        EXPECT_EQ(p[0] + p[1] + p[2], 0) << outside.x << "," << outside.y;
    }

    // After the share the buttons are back and the label gone, on the panel and on the screen.
    for (int tag :
         {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE, AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET,
          AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE}) {
        EXPECT_TRUE(panel()->getChildByTag(tag)->isVisible()) << tag;
    }
    EXPECT_EQ(creditLabels(), 0);
    step();
    const Shot after = frame();
    for (engine::Vec2 button : buttons) {
        EXPECT_LT(differing(live, after, button, 20), 0.05) << button.x << "," << button.y;
    }
    EXPECT_EQ(state(), State::FLOW_ALBUM_VIEW);
}

TEST_F(AlbumShareScreenshotTest, TheLineButtonRendersTheSamePictureWithoutItsButtons) {
    ASSERT_NE(renderer(), nullptr);
    catchFood("golden_watermelon", 5);
    enterAlbum(kGolden);
    tapFood("golden_watermelon");
    step(3);
    const Shot live = frame();
    const std::string path = album::AlbumPanelShareButton::getScreenshotPath();
    std::filesystem::remove(path);
    const engine::Vec2 line = onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE);
    tap(line);
    ASSERT_TRUE(std::filesystem::exists(path));
    const Shot shared = fromFile(path);
    EXPECT_GT(differing(live, shared, line, 20), 0.5);
    EXPECT_GT(differing(live, shared, onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET), 20), 0.5);
    EXPECT_EQ(creditLabels(), 0);
    EXPECT_TRUE(panel()->getChildByTag(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE)->isVisible());
}

// The open panel of a food with two sound-word bubbles, one on each side, and a four-digit
// count: the point and the count in their fields with their units, the bubbles inside the
// panel's frame. The turning shine is hidden; the image holds the pictures that stand still.
TEST_F(AlbumShareScreenshotTest, TheOpenPanelLooksAsExpected) {
    ASSERT_NE(renderer(), nullptr);
    catchFood("golden_watermelon", 1234);
    enterAlbum(kGolden);
    tapFood("golden_watermelon");
    step(3);
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    engine::Node* shine = panel()->getChildByTag(AlbumTag::ALBUM_CLASS_EFFECT_BACK_SHINE);
    ASSERT_NE(shine, nullptr);
    shine->setVisible(false);
    EXPECT_TRUE(matchesExpected("album", "panel", {20, 20, 600, 920}));
    EXPECT_TRUE(noPlaceholders());
}

} // namespace
} // namespace hamcam::test
