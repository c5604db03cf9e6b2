// Every asset name the game asks for is found by its bare name through the engine's search
// paths (the asset folder and its subfolders), and the pictures whose layout the game relies on
// have that layout.
#include "GameNames.h"
#include "AssetFiles.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

using namespace hamcam::assets;

namespace {

class GameNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = files().searchPaths();
        files().setSearchPaths({});
        files().addAssetRoot(assetRoot());
    }
    void TearDown() override { files().setSearchPaths(saved_); }

    static engine::FileUtils& files() { return engine::FileUtils::instance(); }

    // Full path of a bare name, failing the test when nothing holds it.
    static std::string resolve(const std::string& name) {
        const std::string path = files().fullPathForFilename(name);
        EXPECT_FALSE(path.empty()) << name << " is not in the assets";
        return path;
    }

    static PixelSize sizeOf(const std::string& name) {
        PixelSize size;
        std::string error;
        const std::string path = resolve(name);
        if (!path.empty() && !readPictureSize(path, size, error)) {
            ADD_FAILURE() << error;
        }
        return size;
    }

private:
    std::vector<std::string> saved_;
};

} // namespace

TEST_F(GameNamesTest, EveryPictureSoundFontAndDataFileIsFoundByItsBareName) {
    std::vector<std::string> all = gamePictureFiles();
    for (const auto& more : {gameSoundFiles(), gameFontFiles(), gameDataFiles()}) {
        all.insert(all.end(), more.begin(), more.end());
    }
    ASSERT_GT(all.size(), 200u);
    for (const std::string& name : all) {
        resolve(name);
    }
}

TEST_F(GameNamesTest, EverySheetHoldsEveryFrameTheGameAsksFor) {
    for (const SheetNames& wanted : gameSheets()) {
        SCOPED_TRACE(wanted.plist);
        const std::string path = resolve(wanted.plist);
        if (path.empty()) {
            continue;
        }
        SheetFile sheet;
        std::string error;
        ASSERT_TRUE(readSheet(path, sheet, error)) << error;
        resolve(sheet.textureFileName);
        for (const std::string& frame : wanted.frames) {
            EXPECT_TRUE(sheet.frames.count(frame)) << "frame " << frame << " missing";
        }
    }
}

// "0" to "9", "+", "-", a blank and the thousands comma that English numbers use.
TEST_F(GameNamesTest, NumberSheetsAreOneRowOfFourteenCellsOfTheirGlyphSize) {
    for (const NumberSheet& n : gameNumberSheets()) {
        EXPECT_EQ(sizeOf(n.file), (PixelSize{14 * n.cellWidth, n.cellHeight})) << n.file;
    }
}

TEST_F(GameNamesTest, FixedLayoutPicturesHaveTheirSizes) {
    // Four 70 x 70 cells cut out by the falling shine.
    EXPECT_EQ(sizeOf("effect_shine.png"), (PixelSize{140, 140}));

    // The common-bar buttons are drawn unscaled, 136 x 136 points apart from their 32-point gaps.
    SheetFile sheet;
    std::string error;
    ASSERT_TRUE(readSheet(resolve("button_common.plist"), sheet, error)) << error;
    for (const char* word : {"game", "grow", "star", "moreapps"}) {
        for (const char* state : {"_off.png", "_on.png"}) {
            const std::string name = std::string("button_commonbar_") + word + state;
            ASSERT_TRUE(sheet.frames.count(name)) << name;
            EXPECT_EQ(sheet.frames[name].width, 136) << name;
            EXPECT_EQ(sheet.frames[name].height, 136) << name;
        }
    }
}

TEST_F(GameNamesTest, ScreenBackgroundsCoverTheDesignScreenAtTheScaleTheyAreDrawn) {
    // Drawn at scale 1.875: 342 x 512 covers 640 x 960.
    for (const char* name : {"back_game.jpg", "back_harvest.jpg", "back_star.png"}) {
        const PixelSize size = sizeOf(name);
        EXPECT_GE(size.width * 1.875, 640.0) << name;
        EXPECT_GE(size.height * 1.875, 960.0) << name;
        EXPECT_LT(size.width * 1.875, 700.0) << name << " is made larger than it is shown";
    }
    // Drawn unscaled.
    for (const char* name : {"back_grow.jpg", "back_album.jpg", "back_neglect.jpg",
                             "back_option.jpg", "back_starstory.jpg", "back_starstory2.jpg",
                             "back_starstory3.jpg", "page_tutorial_1.jpg", "page_tutorial_2.jpg"}) {
        EXPECT_EQ(sizeOf(name), (PixelSize{640, 960})) << name;
    }
}
