// Pictures decoded on the workers: the same pixels as decoded in place, and a broken or missing
// file logs and shows the placeholder's checker rather than failing.
#include "RendererTestSupport.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::Pixels;

namespace {

// Puts pictures through the shared TextureCache with decode-ahead off and on, and compares what
// reaches the screen, what the texture holds and what gets logged. show() makes one complete pass,
// from an emptied cache to the pixels read back, while copyOf() writes damaged copies of an asset
// into a scratch directory that is on the search path. The cache is one shared instance, so a pass
// starts by emptying it and ends by turning decode-ahead off again.
class DecodeAheadTest : public DrawingTest {
protected:
    void SetUp() override {
        DrawingTest::SetUp();
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/hamcam-decode-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        scratch_ = pattern;
        FileUtils::instance().setSearchPaths({rendertest::fixturesDir(), scratch_ + "/",
                                              std::string(HAMCAM_SOURCE_DIR) + "/assets/images/",
                                              std::string(HAMCAM_SOURCE_DIR) + "/assets/sheets/"});
    }
    void TearDown() override {
        // A failed ASSERT leaves a test body before its own switch back, so the mode is reset here
        // as well, or it would carry over to the next test.
        TextureCache::instance().setDecodeAhead(false);
        DrawingTest::TearDown();
        std::filesystem::remove_all(scratch_);
    }

    // What one pass gives. The drawn frame is scaled, which could hide small differences, so the
    // texture's own pixels are kept beside it.
    struct Seen {
        Pixels drawn;
        std::vector<unsigned char> pixels; // the texture's own, full size
        Size size;
        std::string source; // the file it was read from, as the language checks see it
    };

    // Shows the picture scaled to the screen and reads the frame and the texture back.
    Seen show(const std::string& name, bool ahead) {
        TextureCache& cache = TextureCache::instance();
        // Without this the second pass for a name could get the texture the first one left behind,
        // and the two ways of decoding would not be compared.
        cache.removeAllTextures();
        cache.setDecodeAhead(ahead);
        RefPtr<Sprite> sprite(Sprite::create(name));
        Seen seen;
        // Size and source are read before anything is drawn, so with decode-ahead on they must
        // already be right at that point.
        seen.size = sprite->getTexture()->getContentSize();
        seen.source = sprite->getTexture()->getSourcePath();
        sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        sprite->setScale(static_cast<float>(kWidth) / seen.size.width);
        seen.drawn = draw(sprite.get());
        EXPECT_TRUE(sprite->getTexture()->copyPixels(seen.pixels));
        cache.setDecodeAhead(false);
        return seen;
    }

    // Writes the first `keep` bytes of an asset to the scratch directory and returns `name`, so a
    // call can stand directly in a table of cases. A `garbage` of 0 means the kept bytes stay as
    // they are; any other value replaces each byte from offset 100 on.
    std::string copyOf(const std::string& asset, const std::string& name, std::size_t keep,
                       unsigned char garbage) {
        std::ifstream in(std::string(HAMCAM_SOURCE_DIR) + "/assets/images/" + asset,
                         std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // Clamped so that a `keep` beyond the end of the file takes the whole file instead of
        // padding it with zeros.
        bytes.resize(std::min(keep, bytes.size()));
        // Past the header, the picture's data is overwritten: the size still reads.
        for (std::size_t i = 100; garbage != 0 && i < bytes.size(); ++i) {
            bytes[i] = static_cast<char>(garbage);
        }
        std::ofstream(scratch_ + "/" + name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return name;
    }

    std::string scratch_;
};

TEST_F(DecodeAheadTest, PicturesDecodedOnTheWorkersGiveTheSamePixels) {
    // A fixture, a picture with see-through parts, JPEGs, a sheet, one with an exact palette.
    for (const char* name : {"bar.png", "logo@2x.png", "back_game.jpg", "page_tutorial_1.jpg",
                             "button_common.png", "button_live_camera.png", "back_info.png"}) {
        SCOPED_TRACE(name);
        const Seen inPlace = show(name, false);
        const Seen ahead = show(name, true);
        EXPECT_EQ(ahead.size, inPlace.size);
        // Compared inside EXPECT_TRUE so that a mismatch does not print whole pixel buffers.
        EXPECT_TRUE(ahead.drawn == inPlace.drawn);
        EXPECT_TRUE(ahead.pixels == inPlace.pixels);
        // Two empty buffers would be equal too, so the comparison above proves something only if
        // pixels were read.
        EXPECT_FALSE(inPlace.pixels.empty());
        EXPECT_EQ(ahead.source, inPlace.source);
        EXPECT_FALSE(inPlace.source.empty()) << "read from a file, not the placeholder";
    }
}

TEST_F(DecodeAheadTest, ABrokenOrMissingPictureLogsAndShowsThePlaceholderWithoutCrashing) {
    struct Case {
        const char* what;
        std::string name;
        const char* logged;
        bool sizedByHeader; // the broken pixels are found only after the size was handed out
    };
    // The copies are written while this table is built, before any log is captured. Keeping 12
    // bytes ends a PNG before its width and height, which sit at bytes 16 to 23, so no size can be
    // read. Keeping 300 leaves the size readable but cuts the data. 1 << 20 keeps up to 1,048,576
    // bytes, and 0x5a then covers everything from byte 100.
    const Case cases[] = {
        {"missing", "ahead-nowhere.png", "picture ahead-nowhere.png not found", false},
        {"empty", copyOf("logo@2x.png", "ahead-empty.png", 0, 0),
         "cannot read picture ahead-empty.png", false},
        {"header cut off", copyOf("logo@2x.png", "ahead-short.png", 12, 0),
         "cannot read picture ahead-short.png", false},
        {"data broken after a sound header",
         copyOf("logo@2x.png", "ahead-broken.png", 1 << 20, 0x5a),
         "cannot read picture ahead-broken.png", true},
        {"data cut short after a sound header", copyOf("logo@2x.png", "ahead-cut.png", 300, 0),
         "cannot read picture ahead-cut.png", true},
    };
    TextureCache& cache = TextureCache::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        cache.removeAllTextures();
        // Starts the count afresh for each case, so that exactly one placeholder can be expected
        // below.
        cache.resetPlaceholderCount();
        cache.setDecodeAhead(true);
        // Has to exist before the sprite is made and last through the draw, because a bad file may
        // be reported at either point.
        LogCapture capture;
        RefPtr<Sprite> sprite(Sprite::create(c.name));
        ASSERT_NE(sprite->getTexture(), nullptr);
        // Centred, so the middle pixel checked below belongs to the sprite whatever size the
        // placeholder has.
        sprite->setPosition(kWidth / 2.0f, kHeight / 2.0f);
        const Pixels drawn = draw(sprite.get());
        cache.setDecodeAhead(false);
        bool named = false;
        for (const std::string& line : capture.lines()) {
            named = named || line.find(c.logged) != std::string::npos;
        }
        EXPECT_TRUE(named);
        EXPECT_EQ(cache.placeholderCount(), 1u);
        // Where no size could be read, nothing may be left waiting to be decoded; for the two
        // cases with a sound header this check always passes.
        EXPECT_EQ(cache.pendingDecodes() == 0 || c.sizedByHeader, true);
        // A size already handed out must stand: the texture keeps the 480 by 240 of the header
        // although its data turned out to be unreadable. In the other cases the sprite gets the
        // placeholder itself.
        if (c.sizedByHeader) {
            EXPECT_EQ(sprite->getTexture()->getContentSize(), Size(480, 240));
        } else {
            EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
        }
        // The middle of the screen shows the checker's magenta or black.
        const Color4B middle = drawn.at(kWidth / 2, kHeight / 2);
        const bool checker = (middle.r == 255 && middle.g == 0 && middle.b == 255) ||
                             (middle.r == 0 && middle.g == 0 && middle.b == 0);
        EXPECT_TRUE(checker) << rendertest::describe(middle);
    }
}

TEST_F(DecodeAheadTest, APrefetchedPictureIsReadyBeforeItIsAskedForOnlyWhenDecodingAhead) {
    TextureCache& cache = TextureCache::instance();
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "decoding ahead" : "decoding in place");
        cache.removeAllTextures();
        cache.resetPlaceholderCount();
        cache.setDecodeAhead(ahead);
        cache.prefetch("logo@2x.png");
        cache.prefetch("ahead-nowhere.png");
        // Several rounds of settling give the workers' results time to be taken in; after them
        // nothing may be pending.
        for (int frame = 0; frame < 4; ++frame) {
            cache.settleDecoded(renderer_.get(), 1.0);
            cache.settleAll();
        }
        // Decoding in place, prefetch must leave the cache without the picture; decoding ahead,
        // the picture must be there although no sprite asked for it.
        EXPECT_EQ(cache.textureForKey("logo@2x.png") != nullptr, ahead);
        EXPECT_EQ(cache.textureForKey("ahead-nowhere.png"), nullptr);
        EXPECT_EQ(cache.pendingDecodes(), 0u);
        EXPECT_EQ(cache.placeholderCount(), 0u) << "a missing file is addImage's to report";
        cache.setDecodeAhead(false);
    }
}

} // namespace
