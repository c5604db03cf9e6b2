// The page's second download brings most pictures after the game has started: a screen that
// needs one before it is there waits behind the waiting screen, and never shows the placeholder.
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using engine::Director;
using engine::FileUtils;
using engine::TextureCache;
using engine::Vec2;

const std::string kFixture = std::string(HAMCAM_SOURCE_DIR) + "/tests/engine/fixtures/fade.png";

class PicturesComingTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        dir_ = std::string(HAMCAM_BINARY_DIR) + "/test-scratch/coming-" + std::to_string(getpid()) +
               "/";
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        savedPaths_ = FileUtils::instance().searchPaths();
        FileUtils::instance().setSearchPaths({dir_});
    }
    void TearDown() override {
        TextureCache::instance().expectPictures({});
        FileUtils::instance().setLanguageFolder("", {});
        HeadlessFixture::TearDown();
        FileUtils::instance().setSearchPaths(savedPaths_);
        std::filesystem::remove_all(dir_);
    }
    // The colour at a design point of the last frame.
    engine::Color4B at(int x, int y) {
        std::vector<unsigned char> rgba;
        int w = 0;
        int h = 0;
        EXPECT_TRUE(renderer()->readPixels(rgba, w, h));
        const std::size_t i = (static_cast<std::size_t>(h - 1 - y) * w + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    std::string dir_;
    std::vector<std::string> savedPaths_;
};

TEST_F(PicturesComingTest, AScreenWaitsForAPictureStillComingThenShowsItAndRuns) {
    TextureCache& cache = TextureCache::instance();
    cache.resetPlaceholderCount();
    cache.expectPictures({{dir_ + "fade.png", engine::Size(16, 8)}});

    engine::Scene* scene = engine::Scene::create();
    engine::Sprite* picture = engine::Sprite::create("fade.png");
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setScale(10);
    scene->addChild(picture);
    engine::Node* mover = engine::Node::create();
    mover->runAction(engine::MoveBy::create(1, Vec2(60, 0)));
    scene->addChild(mover);
    runScene(scene);

    // Laid out at its real size, and no stand-in was asked for.
    engine::Texture2D* texture = picture->getTexture();
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->getContentSize().width, 16);
    EXPECT_EQ(texture->getContentSize().height, 8);
    EXPECT_EQ(cache.placeholderCount(), 0u);
    EXPECT_TRUE(cache.waitingForPictures());

    step(30);
    EXPECT_EQ(mover->getPosition().x, 0) << "the scene's time ran while it waited";
    EXPECT_EQ(Director::instance().framesWaited(), 30u);
    // The waiting screen, not the scene: its dark ground where the picture would be.
    const engine::Color4B ground = at(155, 75);
    EXPECT_EQ(ground.r, 24);
    EXPECT_EQ(ground.g, 24);
    EXPECT_EQ(ground.b, 32);

    std::filesystem::copy_file(kFixture, dir_ + "fade.png");
    cache.picturesArrived();
    EXPECT_FALSE(cache.waitingForPictures());
    EXPECT_EQ(picture->getTexture(), texture);
    std::vector<unsigned char> arrived;
    std::vector<unsigned char> expected;
    ASSERT_TRUE(texture->copyPixels(arrived));
    ASSERT_TRUE(engine::Texture2D::createWithFile(kFixture)->copyPixels(expected));
    EXPECT_TRUE(arrived == expected);

    step(30);
    EXPECT_NEAR(mover->getPosition().x, 30, 1);
    EXPECT_EQ(Director::instance().framesWaited(), 0u);
    // The picture's right column is opaque: drawn now.
    const engine::Color4B shown = at(155, 75);
    EXPECT_EQ(shown.a, 255);
    EXPECT_NE(shown.b, 32);
    EXPECT_EQ(cache.placeholderCount(), 0u);
}

TEST_F(PicturesComingTest, APictureThatIsThereIsReadAtOnceThoughOthersAreComing) {
    std::filesystem::copy_file(kFixture, dir_ + "here.png");
    TextureCache::instance().expectPictures({{dir_ + "later.png", engine::Size(4, 4)}});
    engine::Texture2D* here = TextureCache::instance().addImage("here.png");
    EXPECT_FALSE(TextureCache::instance().waitingForPictures());
    EXPECT_FALSE(here->isPlaceholder());
    EXPECT_EQ(here->getContentSize().width, 16);
    // A name neither there nor coming is still missing.
    EXPECT_TRUE(TextureCache::instance().addImage("nowhere.png")->isPlaceholder());
    EXPECT_FALSE(TextureCache::instance().waitingForPictures());
}

// The page downloads each language's pictures apart: an English screen waits for the English
// copy of a text picture even though the Japanese original is there, and a download of other
// pictures arriving first does not end that wait.
TEST_F(PicturesComingTest, ATranslatedPictureWaitsForItsOwnDownloadNotTheOriginal) {
    std::filesystem::create_directories(dir_ + "en");
    std::filesystem::copy_file(kFixture, dir_ + "word.png");
    FileUtils& files = FileUtils::instance();
    files.setSearchPaths({});
    files.addAssetRoot(dir_);
    files.setLanguageFolder("en", {"word.png"});
    TextureCache& cache = TextureCache::instance();
    cache.resetPlaceholderCount();
    const std::string english = dir_ + "en/word.png";
    const std::string other = dir_ + "other.png";
    cache.expectPictures({{english, engine::Size(16, 8)}, {other, engine::Size(4, 4)}});

    engine::Texture2D* texture = cache.addImage("word.png");
    EXPECT_TRUE(cache.waitingForPictures()) << "the Japanese original was taken";
    EXPECT_EQ(texture->getSourcePath(), english);

    // The other download: its file there, ours not yet.
    std::filesystem::copy_file(kFixture, other);
    cache.picturesArrived({other});
    EXPECT_TRUE(cache.waitingForPictures());
    EXPECT_TRUE(files.isComing(english));
    EXPECT_FALSE(files.isComing(other));

    std::filesystem::copy_file(kFixture, english);
    cache.picturesArrived({english});
    EXPECT_FALSE(cache.waitingForPictures());
    EXPECT_EQ(cache.addImage("word.png"), texture);
    std::vector<unsigned char> arrived;
    std::vector<unsigned char> expected;
    ASSERT_TRUE(texture->copyPixels(arrived));
    ASSERT_TRUE(engine::Texture2D::createWithFile(kFixture)->copyPixels(expected));
    EXPECT_TRUE(arrived == expected) << "the blank stand-in kept its place";
    EXPECT_EQ(cache.placeholderCount(), 0u);
}

} // namespace
