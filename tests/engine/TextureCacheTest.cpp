/*
 * Checks how long TextureCache keeps pictures and how it counts requests for missing ones.
 * Pictures are loaded by name and shared; sprites hold references to them, so a texture can
 * outlive its cache entry. Letting go of a sprite only makes its picture unused, and a later sweep
 * or trim decides whether it goes. The cache is a singleton, so tests that change its budget set
 * it again at the end, and counts are reset before each measured request.
 */
#include "RendererTestSupport.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace engine;
using rendertest::DrawingTest;

TEST_F(DrawingTest, PicturesAreLoadedOnceAndSharedByName) {
    TextureCache& cache = TextureCache::instance();
    // textureForKey only looks up and never loads, so it can show what the cache holds without
    // changing it.
    EXPECT_EQ(cache.textureForKey("bar.png"), nullptr);
    Texture2D* bar = cache.addImage("bar.png");
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->isPlaceholder());
    EXPECT_EQ(bar->getContentSize(), Size(20, 4));
    // Pointers are compared, not contents: later requests, including the sprite's, must share the
    // one texture.
    EXPECT_EQ(cache.addImage("bar.png"), bar);
    EXPECT_EQ(cache.textureForKey("bar.png"), bar);
    EXPECT_EQ(Sprite::create("bar.png")->getTexture(), bar);
}

TEST_F(DrawingTest, RemovingATextureKeepsItAliveForItsSprites) {
    TextureCache& cache = TextureCache::instance();
    RefPtr<Sprite> sprite(Sprite::create("bar.png"));
    cache.removeTextureForKey("bar.png");
    EXPECT_EQ(cache.textureForKey("bar.png"), nullptr);
    // Drains the pool so that the texture survives through the sprite's reference alone; the
    // sprite itself is held by the RefPtr.
    AutoreleasePool::drain();
    ASSERT_NE(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 20);

    Texture2D* again = cache.addImage("bar.png");
    // The old texture is still alive, so its address cannot have been reused and a different
    // pointer does prove a second load.
    EXPECT_NE(again, sprite->getTexture());
    cache.removeTexture(again);
    EXPECT_EQ(cache.size(), 0u);

    cache.addImage("sheet.png");
    // This sprite is held only by the autorelease pool, so no drain may come before the checks
    // below. sheet.png was loaded with no sprite to show it, and is the one to go.
    Sprite* shown = Sprite::create("bar.png");
    cache.removeUnusedTextures();
    EXPECT_EQ(cache.textureForKey("sheet.png"), nullptr);
    EXPECT_EQ(cache.textureForKey("bar.png"), shown->getTexture()) << "still shown by a sprite";
}

TEST_F(DrawingTest, TrimmingKeepsTheLatestUnusedPicturesWithinTheBudget) {
    // bar.png is 20 x 4 (320 bytes), sheet.png 16 x 16 (1024 bytes); bar goes unused first.
    struct Case {
        const char* name;
        std::size_t budget;
        bool barKept;
        bool sheetKept;
    };
    // Sizes are 4 bytes a pixel. Both pictures need 320 + 1024 = 1344 bytes, so a budget of 1024
    // forces one out, and the one unused longest goes first.
    const Case cases[] = {
        {"no room", 0, false, false},
        {"room for the later one only", 1024, false, true},
        {"room for both", 1344, true, true},
    };
    TextureCache& cache = TextureCache::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache.setUnusedBudget(c.budget);
        RefPtr<Sprite> bar(Sprite::create("bar.png"));
        RefPtr<Sprite> sheet(Sprite::create("sheet.png"));
        // Leaves the two RefPtrs as the only holders of the sprites, so that clearing one really
        // frees its sprite.
        AutoreleasePool::drain();
        cache.trimUnusedTextures();
        EXPECT_EQ(cache.unusedBytes(), 0u) << "both shown, both kept";
        bar = RefPtr<Sprite>();
        // Trimming after each release is what gives the pictures an order: this call finds bar.png
        // unused while sheet.png is still shown. A single trim at the end would find both at once.
        cache.trimUnusedTextures();
        sheet = RefPtr<Sprite>();
        cache.trimUnusedTextures();
        EXPECT_EQ(cache.textureForKey("bar.png") != nullptr, c.barKept);
        EXPECT_EQ(cache.textureForKey("sheet.png") != nullptr, c.sheetKept);
        EXPECT_LE(cache.unusedBytes(), c.budget);
        cache.removeAllTextures();
    }
    // The budget belongs to the shared cache and would otherwise carry over into other tests. The
    // value is 24 MiB.
    cache.setUnusedBudget(24u << 20);
}

// sheet.png goes unused first, is shown again, and goes unused a second time after bar.png.
// Together they exceed the budget by 320 bytes. If the first time still counted, sheet.png would
// be the older one and be dropped instead.
TEST_F(DrawingTest, APictureShownAgainStartsItsUnusedTimeAnew) {
    TextureCache& cache = TextureCache::instance();
    cache.setUnusedBudget(1024); // one of the two
    RefPtr<Sprite> sheet(Sprite::create("sheet.png"));
    RefPtr<Sprite> bar(Sprite::create("bar.png"));
    AutoreleasePool::drain();
    sheet = RefPtr<Sprite>();
    cache.trimUnusedTextures(); // sheet unused since now
    // At 1024 bytes the unused sheet just fitted the budget, so it is still cached and this sprite
    // takes up the same texture.
    sheet = RefPtr<Sprite>(Sprite::create("sheet.png"));
    AutoreleasePool::drain();
    bar = RefPtr<Sprite>();
    cache.trimUnusedTextures(); // bar unused since now; sheet shown again
    sheet = RefPtr<Sprite>();
    cache.trimUnusedTextures(); // sheet went unused last: bar is the older one
    EXPECT_EQ(cache.textureForKey("bar.png"), nullptr);
    EXPECT_NE(cache.textureForKey("sheet.png"), nullptr);
    cache.setUnusedBudget(24u << 20);
}

TEST_F(DrawingTest, AnUnreadablePictureIsLoggedOnceWithItsNameAndShowsThePlaceholder) {
    const std::string dir = scratchDir("texture-cache");
    std::ofstream(dir + "broken.png") << "this is not a picture";
    // Replaces the search paths with the scratch folder alone, so broken.png is the written text
    // file: a file that exists but cannot be decoded.
    FileUtils::instance().setSearchPaths({dir});
    LogCapture log;
    Texture2D* texture = TextureCache::instance().addImage("broken.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->isPlaceholder());
    // The placeholder is handed out but not stored under the name, so a lookup still tells that
    // the picture was never loaded.
    EXPECT_EQ(TextureCache::instance().textureForKey("broken.png"), nullptr);
    TextureCache::instance().addImage("broken.png");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("broken.png"));
}

// Screen tests check the count against 0, so a present asset must never count and a missing
// one must count on every request, not only on the first that the log names.
TEST_F(DrawingTest, EveryRequestThatGetsThePlaceholderCountsAndPresentAssetsDoNot) {
    struct Case {
        const char* what;
        std::function<void()> request;
        std::size_t counted;
    };
    // The order matters: "again" repeats the name just before it, which has been logged already
    // and must still count. A missing sheet counts although no sprite is made from it.
    const Case cases[] = {
        {"a present picture", [] { Sprite::create("bar.png"); }, 0},
        {"a present sheet and frame",
         [] {
             SpriteFrameCache::instance().addSpriteFramesWithFile("sheet.plist");
             Sprite::createWithSpriteFrameName("plain.png");
         },
         0},
        {"a missing picture", [] { Sprite::create("nowhere.png"); }, 1},
        {"the same missing picture again", [] { Sprite::create("nowhere.png"); }, 1},
        {"a missing frame", [] { Sprite::createWithSpriteFrameName("nowhere-frame.png"); }, 1},
        {"a missing sheet",
         [] { SpriteFrameCache::instance().addSpriteFramesWithFile("nowhere.plist"); }, 1},
    };
    TextureCache& cache = TextureCache::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears both the count and the names, so each case is measured alone.
        cache.resetPlaceholderCount();
        c.request();
        EXPECT_EQ(cache.placeholderCount(), c.counted);
        // One name is kept for each counted request, so a failing screen test can say what was
        // missing.
        EXPECT_EQ(cache.placeholderNames().size(), c.counted);
    }
    cache.resetPlaceholderCount();
    EXPECT_EQ(cache.placeholderCount(), 0u);
    EXPECT_TRUE(cache.placeholderNames().empty());
}
