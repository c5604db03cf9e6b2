/*
 * Checks how the choice of a language folder changes the file a picture name resolves to, and how
 * the texture and sheet caches follow that choice. The tests switch the lookup to English with a
 * list of translated names, ask for paths, textures or sprite frames, and judge each by whether
 * its path runs through the English folder. The lookup and caches are shared instances, so the
 * folder is reset after each test.
 */
#include "support/HeadlessEngine.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::FileUtils;
using engine::SpriteFrameCache;
using engine::TextureCache;

// The real assets: back_option.jpg and the button_common sheet hold text and have an English
// copy in en/; back_game.jpg holds none.
class LanguageFolderTest : public ::testing::Test {
protected:
    // An empty folder with no names stands for the original pictures, which the next test expects
    // to start from.
    void TearDown() override { files().setLanguageFolder("", {}); }

    static FileUtils& files() { return FileUtils::instance(); }
    // Matches the whole path segment, so a name that merely contains "en", such as
    // strings_en.json, does not count as English.
    static bool inEnglishFolder(const std::string& path) {
        return path.find("/assets/en/") != std::string::npos;
    }
    static void chooseEnglish() {
        files().setLanguageFolder("en", {"back_option.jpg", "button_common.plist",
                                         "button_common.png", "hamster_hip1.png"});
    }

    // As a fixture member it is destroyed after TearDown, so the reset still runs with the engine
    // alive.
    hamcam::test::HeadlessEngine engine_;
};

TEST_F(LanguageFolderTest, OnlyTheTranslatedNamesAreLookedForInTheLanguageFolder) {
    struct Case {
        const char* name;
        bool english;
    };
    chooseEnglish();
    for (const Case& c : {Case{"back_option.jpg", true}, Case{"button_common.png", true},
                          Case{"back_game.jpg", false}, Case{"strings_en.json", false}}) {
        const std::string path = files().fullPathForFilename(c.name);
        ASSERT_FALSE(path.empty()) << c.name;
        EXPECT_EQ(inEnglishFolder(path), c.english) << c.name << " -> " << path;
    }
    files().setLanguageFolder("", {});
    EXPECT_FALSE(inEnglishFolder(files().fullPathForFilename("back_option.jpg")));
}

TEST_F(LanguageFolderTest, ATranslatedPictureMissingInItsFolderIsLoggedOnceAndTheOriginalStandsIn) {
    // Must be listening before the first lookup, the one expected to log.
    engine::LogCapture log;
    chooseEnglish();
    // Listed as translated, but en/ has no copy of it.
    const std::string first = files().fullPathForFilename("hamster_hip1.png");
    const std::string second = files().fullPathForFilename("hamster_hip1.png");
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(inEnglishFolder(first));
    EXPECT_EQ(first, second);
    int lines = 0;
    for (const std::string& line : log.lines()) {
        lines += line.find("hamster_hip1.png") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
}

TEST_F(LanguageFolderTest, AfterASwitchTheCachesLoadTheNewLanguageAndShownPicturesKeepTheirs) {
    TextureCache& textures = TextureCache::instance();
    // These references keep the old textures alive across the switch. Without them a freed address
    // could be reused, and comparing pointers would prove nothing.
    engine::RefPtr<engine::Texture2D> japanese(textures.addImage("back_option.jpg"));
    engine::RefPtr<engine::Texture2D> shared(textures.addImage("back_game.jpg"));
    ASSERT_FALSE(japanese->isPlaceholder());
    EXPECT_FALSE(inEnglishFolder(japanese->getSourcePath()));

    chooseEnglish();
    engine::Texture2D* english = textures.addImage("back_option.jpg");
    EXPECT_NE(english, japanese.get());
    EXPECT_TRUE(inEnglishFolder(english->getSourcePath()));
    // The picture a sprite still shows is untouched; a picture without text stays cached.
    EXPECT_FALSE(inEnglishFolder(japanese->getSourcePath()));
    EXPECT_EQ(textures.addImage("back_game.jpg"), shared.get());
    // Setting the same folder again keeps what was loaded.
    chooseEnglish();
    EXPECT_EQ(textures.addImage("back_option.jpg"), english);

    files().setLanguageFolder("", {});
    EXPECT_FALSE(inEnglishFolder(textures.addImage("back_option.jpg")->getSourcePath()));
}

TEST_F(LanguageFolderTest, ATranslatedSheetIsReadAgainWithItsOwnTexture) {
    SpriteFrameCache& frames = SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile("button_common.plist");
    // A borrowed pointer, read only before the switch, because the switch unloads its sheet.
    engine::SpriteFrame* japanese = frames.spriteFrameByName("button_commonbar_game_off.png");
    ASSERT_NE(japanese, nullptr);
    EXPECT_FALSE(inEnglishFolder(japanese->getTexture()->getSourcePath()));

    chooseEnglish();
    // The switch alone must mark the sheet as not loaded, so that the next add reads the English
    // one.
    EXPECT_FALSE(frames.isSpriteFramesWithFileLoaded("button_common.plist"));
    frames.addSpriteFramesWithFile("button_common.plist");
    engine::SpriteFrame* english = frames.spriteFrameByName("button_commonbar_game_off.png");
    ASSERT_NE(english, nullptr);
    EXPECT_TRUE(inEnglishFolder(english->getTexture()->getSourcePath()));
}

} // namespace
