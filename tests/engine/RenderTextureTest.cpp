/*
 * Draws into off-screen textures and checks the result by two routes: a PNG saved and loaded back,
 * and a frame that shows the texture on the screen. Both compare with the same expected colours,
 * counted in rows from the top, so a flipped picture fails either way. The fixture points the
 * writable folder at a fresh scratch directory, because files are saved by relative name and then
 * opened by full path.
 */
#include "RendererTestSupport.h"

#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class RenderTextureTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        writable_ = scratchDir("render-texture");
        FileUtils::instance().setWritablePath(writable_);
    }
    void TearDown() override {
        FileUtils::instance().setWritablePath("");
        DrawingTest::TearDown();
    }

    // 8 x 6: cleared blue, the left half red, the top two rows green over both.
    RenderTexture* paintedTexture() {
        RenderTexture* rt = RenderTexture::create(8, 6);
        RefPtr<Node> tree(Node::create());
        LayerColor* red = LayerColor::create(kRed, 4, 6);
        LayerColor* green = LayerColor::create(kGreen, 8, 2);
        // y runs up from the bottom, so the two-point band covers y 4 and 5, which are rows 1 and
        // 0 of the picture.
        green->setPosition(Vec2(0, 4));
        // Nodes draw with the transform of their place in their tree.
        Node* holder = Node::create();
        // The two offsets cancel, -1 + 1 = 0, so red covers x 0 to 3. Were the holder's transform
        // dropped, red would start at x 1 and column 0 would stay blue.
        holder->setPosition(Vec2(-1, 0));
        red->setPosition(Vec2(1, 0));
        holder->addChild(red);
        tree->addChild(holder);
        tree->addChild(green);
        rt->beginWithClear(0, 0, 1, 1);
        rt->drawNode(holder);
        rt->drawNode(green);
        rt->end();
        return rt;
    }

    static Color4B expectedAt(int x, int row) {
        if (row < 2) {
            return kGreen;
        }
        return x < 4 ? kRed : kBlue;
    }

    std::string writable_;
};

} // namespace

TEST_F(RenderTextureTest, ASavedPngHoldsWhatWasDrawn) {
    RenderTexture* rt = paintedTexture();
    ASSERT_TRUE(rt->saveToFile("screenshot.png"));
    const std::string path = writable_ + "screenshot.png";
    ASSERT_TRUE(std::filesystem::exists(path));

    Texture2D* saved = Texture2D::createWithFile(path);
    ASSERT_NE(saved, nullptr);
    ASSERT_EQ(saved->getPixelsWide(), 8);
    ASSERT_EQ(saved->getPixelsHigh(), 6);
    std::vector<unsigned char> rgba;
    ASSERT_TRUE(saved->copyPixels(rgba));
    for (int row = 0; row < 6; ++row) {
        for (int x = 0; x < 8; ++x) {
            // Four bytes a pixel, top row first: x 5 in row 2 starts at (2 * 8 + 5) * 4 = 84.
            const unsigned char* px = &rgba[(row * 8 + x) * 4];
            const Color4B got{px[0], px[1], px[2], px[3]};
            ASSERT_EQ(got, expectedAt(x, row)) << x << "," << row;
        }
    }
}

TEST_F(RenderTextureTest, ItsSpriteShowsThePictureUprightOnScreen) {
    RenderTexture* rt = paintedTexture();
    rt->setPosition(Vec2(20, 20)); // centred: x 16..24, y 17..23
    const Pixels p = draw(rt);
    for (int row = 0; row < 6; ++row) {
        for (int x = 0; x < 8; ++x) {
            // Rows run down while y runs up: row 0 lies at y 22 and row 5 at y 17.
            ASSERT_EQ(p.at(16 + x, 22 - row), expectedAt(x, row)) << x << "," << row;
        }
    }
    // These two pixels lie just left of the picture and just above it, so a sprite drawn too large
    // shows here.
    EXPECT_EQ(p.at(15, 20), kBackground);
    EXPECT_EQ(p.at(20, 23), kBackground);
}

TEST_F(RenderTextureTest, ClearFillsItAndDrawingToTheScreenCarriesOnAfterEnd) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->clear(1, 1, 0, 1);
    ASSERT_TRUE(rt->saveToFile("yellow.png"));
    std::vector<unsigned char> rgba;
    Texture2D* saved = Texture2D::createWithFile(writable_ + "yellow.png");
    ASSERT_NE(saved, nullptr);
    ASSERT_TRUE(saved->copyPixels(rgba));
    EXPECT_EQ((Color4B{rgba[0], rgba[1], rgba[2], rgba[3]}), (Color4B{255, 255, 0, 255}));

    // Drawing into the texture inside a frame leaves the rest of the frame on the screen.
    LayerColor* layer = LayerColor::create(kRed, 10, 10);
    renderer_->beginFrame(kBackground);
    rt->beginWithClear(0, 1, 0, 1);
    rt->drawNode(layer);
    rt->end();
    // The same layer now goes to the screen. Red at (5, 5) shows that end() gave the target back,
    // and background at (15, 5), outside the layer, that the green clear stayed in the texture.
    layer->visit(*renderer_, DrawState{});
    renderer_->endFrame();
    const Pixels p = read();
    EXPECT_EQ(p.at(5, 5), kRed);
    EXPECT_EQ(p.at(15, 5), kBackground);
}

TEST_F(RenderTextureTest, NamesThatLeaveTheWritableFolderAreRefused) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    // The third name resolves to ../b.png, so looking only at how a name begins would miss it.
    for (const char* name : {"../escape.png", "/tmp/absolute.png", "a/../../b.png", ""}) {
        SCOPED_TRACE(name);
        // A new capture for each name keeps the count to the lines of one refusal.
        LogCapture log;
        EXPECT_FALSE(rt->saveToFile(name));
        EXPECT_EQ(log.lines().size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(writable_ + "../escape.png"));
}
