// The page's bundle stores pictures as lossless WebP under their PNG names: the loader tells the
// format by the file's content and must show exactly the PNG's pixels.
#include "RendererTestSupport.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::Sprite;
using engine::Texture2D;
using engine::Vec2;
using rendertest::DrawingTest;

using WebpPictureTest = DrawingTest;

TEST_F(WebpPictureTest, ALosslessWebpShowsExactlyThePixelsOfItsPng) {
    const std::string fixtures = rendertest::fixturesDir();
    Texture2D* png = Texture2D::createWithFile(fixtures + "fade.png");
    // The bundle's case: WebP content under the PNG's name.
    const std::string renamed = scratchDir("webp") + "fade.png";
    std::filesystem::copy_file(fixtures + "fade.webp", renamed);
    engine::LogCapture capture;
    Texture2D* webp = Texture2D::createWithFile(renamed);
    ASSERT_NE(png, nullptr);
    ASSERT_NE(webp, nullptr) << (capture.lines().empty() ? "" : capture.lines()[0]);
    EXPECT_TRUE(capture.lines().empty()) << capture.lines()[0];
    EXPECT_EQ(webp->getContentSize().width, 16);
    EXPECT_EQ(webp->getContentSize().height, 8);
    // Every byte, the colours under alpha 0 too: a filter that stretches the picture mixes them in.
    std::vector<unsigned char> fromPng;
    std::vector<unsigned char> fromWebp;
    ASSERT_TRUE(png->copyPixels(fromPng));
    ASSERT_TRUE(webp->copyPixels(fromWebp));
    ASSERT_EQ(fromPng.size(), 16u * 8u * 4u);
    EXPECT_TRUE(fromPng == fromWebp);
    // And it draws as the PNG does, stretched.
    const auto stretched = [this](Texture2D* texture) {
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setScale(3.5f);
        return draw(sprite);
    };
    EXPECT_TRUE(stretched(png) == stretched(webp));
}

// A WebP file cut short or whose header lies is refused with the file named, never shown half.
TEST_F(WebpPictureTest, ABrokenWebpIsRefusedWithItsName) {
    std::ifstream in(rendertest::fixturesDir() + "fade.webp", std::ios::binary);
    const std::vector<char> whole((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    ASSERT_GT(whole.size(), 40u);
    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    std::vector<char> badSignature = whole;
    badSignature[20] = 0x00; // the lossless chunk's signature byte
    const Case cases[] = {
        {"header only", std::vector<char>(whole.begin(), whole.begin() + 30)},
        {"three quarters", std::vector<char>(whole.begin(), whole.begin() + whole.size() * 3 / 4)},
        {"bad signature", badSignature},
    };
    const std::string dir = scratchDir("webp-broken");
    for (const Case& c : cases) {
        const std::string path = dir + "cut-" + std::to_string(c.bytes.size()) + ".png";
        std::ofstream(path, std::ios::binary)
            .write(c.bytes.data(), static_cast<std::streamsize>(c.bytes.size()));
        engine::LogCapture capture;
        EXPECT_EQ(Texture2D::createWithFile(path), nullptr) << c.what;
        ASSERT_EQ(capture.lines().size(), 1u) << c.what;
        EXPECT_NE(capture.lines()[0].find(path), std::string::npos) << capture.lines()[0];
    }
}

} // namespace
