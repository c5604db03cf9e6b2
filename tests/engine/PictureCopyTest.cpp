// A picture read from a file is held once: by the renderer that draws it. Its pixels come back
// from the file whenever they are wanted again.
#include "RendererTestSupport.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using engine::RefPtr;
using engine::Sprite;
using engine::Texture2D;
using engine::Vec2;
using rendertest::DrawingTest;

// The picture drawn once, at scale 1 from the bottom-left corner.
Sprite* shown(Texture2D* texture) {
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Vec2(0, 0));
    return sprite;
}

class PictureCopyTest : public DrawingTest {
protected:
    // Draws on a new renderer in place of the current one.
    void replaceRenderer() {
        renderer_.reset();
        renderer_ = engine::Renderer::create(engine::Renderer::Backend::Headless,
                                             engine::Size(kWidth, kHeight), "test");
        ASSERT_NE(renderer_, nullptr);
        renderer_->setDesignSize(engine::Size(kWidth, kHeight));
    }
};

TEST_F(PictureCopyTest, AFilesPixelsAreDroppedOnceDrawnAndComeBackFromTheFile) {
    Texture2D* sheet = engine::TextureCache::instance().addImage("sheet.png");
    ASSERT_NE(sheet, nullptr);
    std::vector<unsigned char> before;
    ASSERT_TRUE(sheet->copyPixels(before));
    EXPECT_TRUE(sheet->holdsPixels()) << "nothing has uploaded it yet";

    RefPtr<Sprite> sprite(shown(sheet));
    const rendertest::Pixels first = draw(sprite.get());
    EXPECT_FALSE(sheet->holdsPixels());
    std::vector<unsigned char> after;
    ASSERT_TRUE(sheet->copyPixels(after));
    EXPECT_TRUE(after == before);
    EXPECT_FALSE(sheet->holdsPixels()) << "a read-back keeps no copy";

    // Another renderer reads the file again and draws the same picture.
    replaceRenderer();
    EXPECT_TRUE(draw(sprite.get()) == first);
    EXPECT_FALSE(sheet->holdsPixels());
}

TEST_F(PictureCopyTest, PicturesMadeInMemoryKeepTheirPixels) {
    const std::vector<unsigned char> rgba = {200, 10, 10,  255, 10, 200, 10, 255,
                                             10,  10, 200, 255, 90, 90,  90, 128};
    RefPtr<Texture2D> made(renderer_->textureFromRgba(rgba.data(), 2, 2, "made"));
    RefPtr<Sprite> sprite(shown(made.get()));
    sprite->setScale(8);
    const rendertest::Pixels first = draw(sprite.get());
    EXPECT_TRUE(made->holdsPixels());
    replaceRenderer();
    EXPECT_TRUE(draw(sprite.get()) == first);
}

TEST_F(PictureCopyTest, AFileGoneAfterTheUploadIsLoggedWhenItsPixelsAreWanted) {
    const std::string dir = scratchDir("picture-copy");
    std::filesystem::copy_file(rendertest::fixturesDir() + "bar.png", dir + "gone.png");
    RefPtr<Texture2D> picture(Texture2D::createWithFile(dir + "gone.png"));
    ASSERT_NE(picture.get(), nullptr);
    RefPtr<Sprite> sprite(shown(picture.get()));
    const rendertest::Pixels first = draw(sprite.get());
    std::filesystem::remove(dir + "gone.png");

    // The renderer's copy still draws.
    EXPECT_TRUE(draw(sprite.get()) == first);
    engine::LogCapture log;
    std::vector<unsigned char> rgba;
    EXPECT_FALSE(picture->copyPixels(rgba));
    EXPECT_TRUE(rgba.empty());
    EXPECT_TRUE(log.contains(dir + "gone.png"));
}

} // namespace
