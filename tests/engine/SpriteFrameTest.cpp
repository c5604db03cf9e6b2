/*
 * Loads sheets of sprite frames from plists and checks the frames' fields, the pixels they draw,
 * what is logged for bad input and when a sheet is let go. Ready sheets come from the fixtures
 * folder; the others are written as XML into a scratch folder that is searched first. The tests go
 * through the shared frame cache: add a sheet, look frames up by name, then inspect or draw them.
 * Frame and texture caches outlive a single step, so tests that load sheets in a loop remove them
 * before the next round.
 */
#include "RendererTestSupport.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace engine;
using rendertest::DrawingTest;
using rendertest::fixtureP;
using rendertest::Pixels;

namespace {

class SpriteFrameCacheTest : public DrawingTest {
protected:
    // The shared cache is also where sprites created by frame name find their frames, so a sheet
    // added through it can be drawn at once.
    SpriteFrameCache& cache() { return SpriteFrameCache::instance(); }

    // Writes a plist into a scratch folder that is searched before the fixtures.
    std::string writeSheet(const std::string& name, const std::string& framesXml,
                           const std::string& metadataXml) {
        // Done on the first call only; later sheets join the same folder. With the scratch folder
        // first, a sheet written here hides a fixture of the same name, while pictures such as
        // sheet.png are still found among the fixtures.
        if (scratch_.empty()) {
            scratch_ = scratchDir("sprite-frame-cache");
            FileUtils::instance().setSearchPaths({scratch_, rendertest::fixturesDir()});
        }
        // The name is appended without a separator, so the scratch path has to end in one. The
        // temporary stream closes with the statement, which leaves the plist complete before it is
        // loaded.
        std::ofstream(scratch_ + name)
            << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
            << "<key>frames</key><dict>" << framesXml << "</dict>" << metadataXml
            << "</dict></plist>\n";
        // The bare name is returned, not the full path, so that loading goes through the search
        // paths.
        return name;
    }

    // Draws a frame with its bottom-left corner at (x, y).
    Pixels drawFrame(const std::string& frame, float x, float y) {
        // With the anchor at (0, 0) the position is the corner of the untrimmed size. A trimmed
        // frame's empty margin therefore starts at (x, y), and its picture further in.
        Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(Vec2(x, y));
        return draw(sprite);
    }

    // Empty until the first sheet is written, which is how writeSheet knows that the search paths
    // are not yet set.
    std::string scratch_;
};

} // namespace

TEST_F(SpriteFrameCacheTest, ReadsFrameRectangleRotationOffsetAndSourceSize) {
    cache().addSpriteFramesWithFile("sheet.plist");
    struct Expected {
        const char* name;
        Rect rect;
        bool rotated;
        Vec2 offset;
        Size original;
    };
    // The turned frame reports the upright size, 4 x 6, although its picture lies on its side in
    // the sheet and covers 6 x 4 there. The trimmed frame keeps 4 x 6 pixels of an 8 x 10
    // original.
    const Expected table[] = {
        {"plain.png", Rect(0, 0, 4, 6), false, Vec2(0, 0), Size(4, 6)},
        {"turned.png", Rect(6, 0, 4, 6), true, Vec2(0, 0), Size(4, 6)},
        {"trimmed.png", Rect(0, 8, 4, 6), false, Vec2(1, -1), Size(8, 10)},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.name);
        SpriteFrame* frame = cache().spriteFrameByName(e.name);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), e.rect);
        EXPECT_EQ(frame->isRotated(), e.rotated);
        EXPECT_EQ(frame->getOffset(), e.offset);
        EXPECT_EQ(frame->getOriginalSize(), e.original);
        EXPECT_EQ(frame->getTexture()->getName(), "sheet.png");
        EXPECT_FALSE(frame->getTexture()->isPlaceholder());
    }
}

TEST_F(SpriteFrameCacheTest, FramesOutsideTheirTextureOrWithoutFieldsAreLoggedAndSkipped) {
    LogCapture log;
    cache().addSpriteFramesWithFile("sheet.plist");
    // These lookups return null without logging, so the two lines counted below are the load's
    // own, one for each skipped frame. Good frames of the same sheet still load.
    EXPECT_EQ(cache().findSpriteFrame("outside.png"), nullptr);
    EXPECT_EQ(cache().findSpriteFrame("nofield.png"), nullptr);
    EXPECT_NE(cache().findSpriteFrame("plain.png"), nullptr);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_TRUE(log.contains("outside.png"));
    EXPECT_TRUE(log.contains("nofield.png"));
    EXPECT_TRUE(log.contains("sheet.plist"));
}

TEST_F(SpriteFrameCacheTest, ARotatedFrameDrawsTheSamePixelsAsTheUprightOne) {
    cache().addSpriteFramesWithFile("sheet.plist");
    const Pixels upright = drawFrame("plain.png", 20, 10);
    const Pixels turned = drawFrame("turned.png", 20, 10);
    for (int yDown = 0; yDown < 6; ++yDown) {
        for (int x = 0; x < 4; ++x) {
            // Picture rows count down from the top and screen rows up from the bottom. Drawn at y
            // = 10 with 6 rows, row 0 lands at 15 and row 5 at 10. Checking the upright frame
            // against the fixture first rules out two frames that are equal but both wrong.
            ASSERT_EQ(upright.at(20 + x, 15 - yDown), fixtureP(x, yDown)) << x << "," << yDown;
        }
    }
    // Compares the whole drawing, so a stray pixel outside the 4 x 6 area fails as well.
    EXPECT_EQ(turned, upright);
}

TEST_F(SpriteFrameCacheTest, ATrimmedFrameKeepsItsUntrimmedSizeAndSitsAtItsOffset) {
    cache().addSpriteFramesWithFile("sheet.plist");
    Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
    // Layout code sees the untrimmed 8 x 10, not the 4 x 6 that is stored.
    EXPECT_EQ(sprite->getContentSize(), Size(8, 10));

    // Centred in 8 x 10 the 4 x 6 picture would start at (2, 2); the offset (1, -1) moves it.
    const Pixels p = drawFrame("trimmed.png", 30, 20);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The left edge is (8 - 4) / 2 + 1 = 3 and the bottom edge (10 - 6) / 2 - 1 = 1, so
            // the picture fills x 3 to 6 and y 1 to 6. The rest must stay background.
            const bool picture = x >= 3 && x < 7 && y >= 1 && y < 7;
            // Turns the upward y into a picture row: y = 6 is the top row 0, y = 1 the bottom row
            // 5.
            const Color4B expected = picture ? fixtureP(x - 3, 6 - y) : kBackground;
            ASSERT_EQ(p.at(30 + x, 20 + y), expected) << x << "," << y;
        }
    }
}

TEST_F(SpriteFrameCacheTest, OlderAndNewerSheetLayoutsGiveTheSameFrames) {
    struct Layout {
        const char* file;
        const char* frame;
    };
    // The same frame written three ways: as separate numbers, as strings in braces, and as strings
    // under other key names. Each must give the values that trimmed.png has in the fixture sheet.
    const Layout layouts[] = {
        {"format0.plist", "<key>a.png</key><dict><key>x</key><integer>0</integer><key>y</key>"
                          "<integer>8</integer><key>width</key><integer>4</integer><key>height"
                          "</key><integer>6</integer><key>offsetX</key><real>1</real><key>"
                          "offsetY</key><real>-1</real><key>originalWidth</key><integer>8"
                          "</integer><key>originalHeight</key><integer>10</integer></dict>"},
        {"format1.plist", "<key>a.png</key><dict><key>frame</key><string>{{0,8},{4,6}}</string>"
                          "<key>offset</key><string>{1,-1}</string><key>sourceSize</key>"
                          "<string>{8,10}</string></dict>"},
        {"format3.plist", "<key>a.png</key><dict><key>textureRect</key><string>{{0,8},{4,6}}"
                          "</string><key>spriteOffset</key><string>{1,-1}</string><key>"
                          "textureRotated</key><false/><key>spriteSourceSize</key><string>{8,10}"
                          "</string><key>aliases</key><array/></dict>"},
    };
    // There is no format number here, so the layout has to be recognised from the keys of the
    // frame itself.
    const std::string meta =
        "<key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>";
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.file);
        cache().addSpriteFramesWithFile(writeSheet(layout.file, layout.frame, meta));
        SpriteFrame* frame = cache().findSpriteFrame("a.png");
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->getRect(), Rect(0, 8, 4, 6));
        EXPECT_EQ(frame->getOffset(), Vec2(1, -1));
        EXPECT_EQ(frame->getOriginalSize(), Size(8, 10));
        // All layouts use the name a.png. Without this removal, a frame left from one round could
        // pass for the result of the next.
        cache().removeSpriteFramesFromFile(layout.file);
        EXPECT_EQ(cache().findSpriteFrame("a.png"), nullptr);
    }
}

TEST_F(SpriteFrameCacheTest, WithoutMetadataThePictureIsThePlistNameWithPng) {
    // "sheet.plist" in the scratch folder without metadata: the picture is "sheet.png".
    cache().addSpriteFramesWithFile(writeSheet(
        "sheet.plist",
        "<key>b.png</key><dict><key>frame</key><string>{{0,0},{4,6}}</string><key>offset</key>"
        "<string>{0,0}</string><key>sourceSize</key><string>{4,6}</string></dict>",
        ""));
    SpriteFrame* frame = cache().findSpriteFrame("b.png");
    ASSERT_NE(frame, nullptr);
    // The scratch folder holds no picture, so sheet.png is found through the second search path,
    // in the fixtures.
    EXPECT_EQ(frame->getTexture()->getName(), "sheet.png");
}

TEST_F(SpriteFrameCacheTest, AMissingSheetLogsOneLineNamingItAndAddsNothing) {
    LogCapture log;
    cache().addSpriteFramesWithFile("nosuch.plist");
    // The repeated load is the point: a missing sheet is reported once, and asking again must not
    // add a second line.
    cache().addSpriteFramesWithFile("nosuch.plist");
    EXPECT_EQ(cache().size(), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("nosuch.plist"));
}

TEST_F(SpriteFrameCacheTest, ASheetWhosePictureIsMissingDrawsPlaceholdersOfTheFrameSize) {
    LogCapture log;
    cache().addSpriteFramesWithFile(writeSheet(
        "lost.plist",
        "<key>c.png</key><dict><key>frame</key><string>{{0,0},{10,12}}</string><key>offset"
        "</key><string>{0,0}</string><key>sourceSize</key><string>{10,12}</string></dict>",
        "<key>metadata</key><dict><key>textureFileName</key><string>lost.png</string></dict>"));
    // The frame is kept although its picture cannot be loaded. Its size comes from the plist, so
    // the sprite still takes up 10 x 12, and creating it adds no line to the one from the load.
    Sprite* sprite = Sprite::createWithSpriteFrameName("c.png");
    EXPECT_TRUE(sprite->getTexture()->isPlaceholder());
    EXPECT_EQ(sprite->getContentSize(), Size(10, 12));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("lost.png"));
}

TEST_F(SpriteFrameCacheTest, RemovingASheetsFramesLetsItLoadAgain) {
    cache().addSpriteFramesWithFile("sheet.plist");
    ASSERT_NE(cache().findSpriteFrame("plain.png"), nullptr);
    // Removing one frame by name leaves the other frames of its sheet in place.
    cache().removeSpriteFrameByName("plain.png");
    EXPECT_EQ(cache().findSpriteFrame("plain.png"), nullptr);
    EXPECT_NE(cache().findSpriteFrame("turned.png"), nullptr);

    cache().removeSpriteFramesFromFile("sheet.plist");
    EXPECT_EQ(cache().findSpriteFrame("turned.png"), nullptr);
    // The sheet must also stop counting as loaded. If the add below still took it for loaded, its
    // frames would not come back.
    EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("sheet.plist"));
    cache().addSpriteFramesWithFile("sheet.plist");
    EXPECT_NE(cache().findSpriteFrame("plain.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ASheetNothingShowsIsDroppedAndReadAgainOnItsNextLoad) {
    // What may still show the sheet when the caches are swept.
    struct Case {
        const char* name;
        // A function rather than a ready object, because the sheet has to be loaded before a frame
        // or sprite of it can be made. The common base type lets one field return a sprite, a
        // frame or nothing.
        std::function<RefPtr<Ref>()> hold;
        bool kept;
    };
    const Case cases[] = {
        {"nothing", [] { return RefPtr<Ref>(); }, false},
        {"a sprite of one frame",
         [] { return RefPtr<Ref>(Sprite::createWithSpriteFrameName("turned.png")); }, true},
        {"a held frame",
         [] { return RefPtr<Ref>(SpriteFrameCache::instance().findSpriteFrame("plain.png")); },
         true},
        {"a sprite of the whole sheet picture",
         [] { return RefPtr<Ref>(Sprite::create("sheet.png")); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cache().addSpriteFramesWithFile("sheet.plist");
        RefPtr<Ref> holder = c.hold();
        // Drops the references still waiting in the autorelease pool, so that from here on the
        // holder is what decides whether the sheet is in use.
        AutoreleasePool::drain();
        // Sheets are swept before textures: as long as the cache keeps the frames, they still
        // refer to the picture, and it would count as used.
        cache().removeUnusedSheets();
        TextureCache::instance().removeUnusedTextures();
        // The loaded mark, the frames and the texture go or stay together. A sprite of turned.png
        // keeps plain.png too, since a sheet is not dropped in part.
        EXPECT_EQ(cache().isSpriteFramesWithFileLoaded("sheet.plist"), c.kept);
        EXPECT_EQ(cache().findSpriteFrame("plain.png") != nullptr, c.kept);
        EXPECT_EQ(TextureCache::instance().textureForKey("sheet.png") != nullptr, c.kept);

        // With the holder gone, the next sweep must drop the sheets that were kept. For the case
        // that held nothing, the sheet is already gone and the sweep changes nothing.
        holder = RefPtr<Ref>();
        cache().removeUnusedSheets();
        EXPECT_FALSE(cache().isSpriteFramesWithFileLoaded("sheet.plist"));
        cache().addSpriteFramesWithFile("sheet.plist");
        ASSERT_NE(cache().findSpriteFrame("plain.png"), nullptr) << "read again";
        // Empties both caches so that each case starts from the same state.
        cache().removeSpriteFrames();
        TextureCache::instance().removeAllTextures();
    }
}

TEST_F(SpriteFrameCacheTest, ASheetWhoseFrameNameAnotherSheetTookOverIsKept) {
    cache().addSpriteFramesWithFile("sheet.plist");
    // The same frame name on another picture: the first sheet's names now point at two pictures,
    // and erasing them would take a frame that is not its own.
    cache().addSpriteFramesWithFile(writeSheet("other.plist",
                                               "<key>plain.png</key><dict><key>frame</key>"
                                               "<string>{{0,0},{4,2}}</string><key>offset</key>"
                                               "<string>{0,0}</string><key>sourceSize</key>"
                                               "<string>{4,2}</string></dict>",
                                               "<key>metadata</key><dict><key>textureFileName"
                                               "</key><string>bar.png</string></dict>"));
    // The sheet loaded last owns a shared name, so plain.png now comes from bar.png.
    ASSERT_EQ(cache().findSpriteFrame("plain.png")->getTexture()->getName(), "bar.png");
    // Nothing holds a frame or sprite here, so without the shared name sheet.plist would be
    // dropped, as in the case above that holds nothing.
    cache().removeUnusedSheets();
    EXPECT_TRUE(cache().isSpriteFramesWithFileLoaded("sheet.plist"));
    EXPECT_NE(cache().findSpriteFrame("turned.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, AFrameWithANumberThatIsNotFiniteIsSkippedWithTheSheetAndFrameNamed) {
    struct Case {
        const char* file;
        const char* frame;
    };
    // The bad number sits in a different place each time: the rectangle, the offset, the source
    // size and a separate number field. They use different key layouts, so each way of reading a
    // number is put to the test.
    const Case cases[] = {
        {"nan-rect.plist", "<key>bad.png</key><dict><key>frame</key><string>{{nan,inf},{inf,nan}}"
                           "</string><key>offset</key><string>{0,0}</string><key>sourceSize"
                           "</key><string>{4,6}</string></dict>"},
        {"inf-offset.plist", "<key>bad.png</key><dict><key>frame</key><string>{{0,0},{4,6}}"
                             "</string><key>offset</key><string>{-inf,0}</string><key>sourceSize"
                             "</key><string>{4,6}</string></dict>"},
        {"nan-size.plist", "<key>bad.png</key><dict><key>textureRect</key><string>{{0,0},{4,6}}"
                           "</string><key>spriteOffset</key><string>{0,0}</string><key>"
                           "spriteSourceSize</key><string>{nan,6}</string></dict>"},
        {"nan-number.plist", "<key>bad.png</key><dict><key>x</key><real>nan</real><key>y</key>"
                             "<integer>0</integer><key>width</key><integer>4</integer><key>"
                             "height</key><integer>6</integer></dict>"},
    };
    // Follows the bad frame in the same sheet and shows that only the bad one is skipped.
    const std::string good = "<key>good.png</key><dict><key>frame</key><string>{{0,0},{4,6}}"
                             "</string><key>offset</key><string>{0,0}</string><key>sourceSize"
                             "</key><string>{4,6}</string></dict>";
    const std::string meta =
        "<key>metadata</key><dict><key>textureFileName</key><string>sheet.png</string></dict>";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new capture for each round, so the count below covers this sheet alone.
        LogCapture log;
        cache().addSpriteFramesWithFile(writeSheet(c.file, c.frame + good, meta));
        EXPECT_EQ(cache().findSpriteFrame("bad.png"), nullptr);
        EXPECT_NE(cache().findSpriteFrame("good.png"), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        const std::string& line = log.lines()[0];
        EXPECT_NE(line.find(c.file), std::string::npos) << line;
        EXPECT_NE(line.find("bad.png"), std::string::npos) << line;
        EXPECT_NE(line.find("not finite"), std::string::npos) << line;
        // Takes good.png out again, so that the next round has to load its own.
        cache().removeSpriteFramesFromFile(c.file);
    }
}

// The reader recurses once per level: 50,000 levels once ran the stack out at start.
TEST_F(SpriteFrameCacheTest, APlistNestedTooDeeplyIsRefusedWithItsNameAndOneWithinTheBoundLoads) {
    const std::string good = "<key>good.png</key><dict><key>frame</key><string>{{0,0},{4,6}}"
                             "</string><key>offset</key><string>{0,0}</string><key>sourceSize"
                             "</key><string>{4,6}</string></dict>";
    // The picture's name under `levels` dicts nested in the metadata.
    auto nested = [](int levels) {
        // nested(2) gives metadata holding a dict, whose key deeper holds a second dict, whose key
        // deeper holds the string end.
        std::string xml;
        xml.reserve(static_cast<std::size_t>(levels) * 24 + 128);
        xml += "<key>metadata</key>";
        for (int i = 0; i < levels; ++i) {
            xml += "<dict><key>deeper</key>";
        }
        xml += "<string>end</string>";
        for (int i = 0; i < levels; ++i) {
            xml += "</dict>";
        }
        return xml;
    };
    {
        LogCapture log;
        cache().addSpriteFramesWithFile(writeSheet("deep.plist", good, nested(50000)));
        // The refusal covers the whole plist: good.png is not nested deeply itself, yet it is not
        // added either.
        EXPECT_EQ(cache().findSpriteFrame("good.png"), nullptr);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_NE(log.lines()[0].find("deep.plist"), std::string::npos) << log.lines()[0];
        EXPECT_NE(log.lines()[0].find("nested deeper than 256 levels"), std::string::npos)
            << log.lines()[0];
    }
    {
        // Root, metadata and 250 more: within the bound. The picture is then the plist's name.
        LogCapture log;
        // The file name is chosen with care. The metadata names no picture, so sheet.png is used,
        // which the fixtures have; a name without a picture would log a line and fail the check
        // for an empty log.
        cache().addSpriteFramesWithFile(writeSheet("sheet.plist", good, nested(250)));
        EXPECT_NE(cache().findSpriteFrame("good.png"), nullptr);
        // The message is built only when the check fails, and then there is at least one line, so
        // reading the first is valid.
        EXPECT_TRUE(log.lines().empty()) << log.lines()[0];
    }
}
