// Which language the game speaks: the player's stored choice, else the platform's preference
// (the desktop's --lang or the locale), else Japanese; and the texts it draws from the tables.
#include "lib/Language.h"
#include "lib/SaveDataStore.h"
#include "lib/Texts.h"

#include "data/SaveKeyRange.h"
#include "engine/FileUtils.h"

#include <optional>
#include <string>

namespace {

using lib::Language;
using Code = Language::Code;

// Runs on the open save store with two more pieces of state that outlive a single test: the
// platform preference and the language folder of the shared FileUtils. Both are put back in
// TearDown, so a test that ends in English cannot change the pictures or language of the next one.
class LanguageTest : public SaveDataStore {
protected:
    void SetUp() override {
        SaveDataStore::SetUp();
        Language::setPlatformPreference(std::nullopt);
        // The old search paths go before the asset root is added, so a picture is not found under
        // a root left from earlier.
        engine::FileUtils::instance().setSearchPaths({});
        engine::FileUtils::instance().addAssetRoot(std::string(HAMCAM_SOURCE_DIR) + "/assets");
    }
    void TearDown() override {
        Language::setPlatformPreference(std::nullopt);
        // An empty folder name is what Japanese uses, so this takes back whatever the last
        // refresh() set.
        engine::FileUtils::instance().setLanguageFolder("", {});
        SaveDataStore::TearDown();
    }
};

TEST_F(LanguageTest, TheStoredChoiceWinsOverThePlatformWhichWinsOverJapanese) {
    const struct {
        const char* name;
        const char* stored; // nullptr: no key
        std::optional<Code> platform;
        Code expected;
    } cases[] = {
        {"nothing at all", nullptr, std::nullopt, Code::Ja},
        {"the platform prefers English", nullptr, Code::En, Code::En},
        {"the platform prefers Japanese", nullptr, Code::Ja, Code::Ja},
        {"chose Japanese, platform English", "ja", Code::En, Code::Ja},
        {"chose English, platform Japanese", "en", Code::Ja, Code::En},
        {"chose English, no platform word", "en", std::nullopt, Code::En},
        // Anything but the two words is no choice at all.
        {"a stored word the game does not know", "fr", Code::En, Code::En},
        {"an empty stored word", "", std::nullopt, Code::Ja},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Closing the store drops the word the previous row saved. The row's own word and
        // preference are then set before current() is asked, with no refresh() in between, so the
        // answer has to come from this row alone.
        store().close();
        if (c.stored != nullptr) {
            store().setString(Language::DATAKEY_STR_LANGUAGE, c.stored);
        }
        Language::setPlatformPreference(c.platform);
        EXPECT_EQ(Language::current(), c.expected);
    }
}

// The three values are passed in, so the machine's real environment plays no part. The first
// non-empty one decides alone: with fr_FR before en_US the answer is Japanese, and the search does
// not go on to the English one. Only when all three are null or empty is there no preference,
// which differs from preferring Japanese.
TEST_F(LanguageTest, TheLocaleSpeaksEnglishOnlyForEn) {
    const struct {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        std::optional<Code> expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, std::nullopt},
        {"", "", "", std::nullopt},
        {nullptr, nullptr, "en_US.UTF-8", Code::En},
        {nullptr, nullptr, "en", Code::En},
        {nullptr, nullptr, "ja_JP.UTF-8", Code::Ja},
        {nullptr, nullptr, "C.UTF-8", Code::Ja},
        {nullptr, nullptr, "de_DE.UTF-8", Code::Ja},
        // LC_ALL before LC_MESSAGES before LANG; an empty one is passed over.
        {"ja_JP.UTF-8", "en_GB.UTF-8", "en_US.UTF-8", Code::Ja},
        {"", "en_GB.UTF-8", "ja_JP.UTF-8", Code::En},
        {nullptr, "fr_FR.UTF-8", "en_US.UTF-8", Code::Ja},
    };
    for (const auto& c : cases) {
        // A null pointer cannot be made into a std::string, so an unset variable is shown as a
        // dash.
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " +
                     (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(Language::fromLocale(c.lcAll, c.lcMessages, c.lang), c.expected);
    }
}

TEST_F(LanguageTest, AChoiceIsStoredAndShowsFromTheNextScreenSwitch) {
    EXPECT_EQ(Language::current(), Code::Ja);
    // No choice made: nothing is stored.
    EXPECT_FALSE(entry(Language::DATAKEY_STR_LANGUAGE).has_value());
    Language::choose(Code::En);
    EXPECT_EQ(store().getString(Language::DATAKEY_STR_LANGUAGE), "en");
    EXPECT_EQ(Language::current(), Code::Ja) << "the screen being shown keeps its language";
    Language::refresh();
    EXPECT_EQ(Language::current(), Code::En);
    // get() is given no language and follows the current one, so it changes only after refresh().
    EXPECT_EQ(lib::Texts::get("game.hint.placeholder"), "Text");
    Language::choose(Code::Ja);
    Language::refresh();
    EXPECT_EQ(lib::Texts::get("game.hint.placeholder"), "テキスト");
}

TEST_F(LanguageTest, ThePicturesFollowTheLanguageAtEachSwitch) {
    engine::FileUtils& files = engine::FileUtils::instance();
    // Looks the file up anew at each call, so the same name can land in another folder after a
    // switch.
    const auto english = [&files] {
        return files.fullPathForFilename("back_option.jpg").find("/assets/en/") !=
               std::string::npos;
    };
    Language::refresh();
    EXPECT_EQ(files.languageFolder(), "");
    EXPECT_FALSE(english());
    Language::choose(Code::En);
    Language::refresh();
    EXPECT_EQ(files.languageFolder(), "en");
    EXPECT_TRUE(english());
    // The generator's list names the pictures with text, and only those.
    EXPECT_TRUE(files.isTranslated("star_name.plist"));
    EXPECT_FALSE(files.isTranslated("back_game.jpg"));
    Language::choose(Code::Ja);
    Language::refresh();
    EXPECT_EQ(files.languageFolder(), "");
    EXPECT_FALSE(english());
}

TEST_F(LanguageTest, TheStoredChoiceIsAKeyASaveMayCarry) {
    const data::SaveKeyRange* range = data::SaveKeyRange::find(Language::DATAKEY_STR_LANGUAGE);
    // Ends the test on a missing key, since the lines below dereference the pointer.
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->type, engine::SettingsStore::Type::String);
    EXPECT_TRUE(range->holds(std::string("ja")));
    EXPECT_TRUE(range->holds(std::string("en")));
    // A save carrying this word is refused, while current() merely passes over one already in the
    // store.
    EXPECT_FALSE(range->holds(std::string("fr")));
    EXPECT_FALSE(range->holds(std::string("")));
    EXPECT_EQ(range->describe(), "\"ja\" or \"en\"");
}

TEST_F(LanguageTest, BothTablesHoldTheSameKeysAndTheShareTextCountsRight) {
    const auto ja = lib::Texts::table(Code::Ja);
    const auto en = lib::Texts::table(Code::En);
    ASSERT_FALSE(ja.empty());
    // Equal sizes must hold before the loop, which reads both tables with one index. Keys are
    // compared by position, so their order has to match too.
    ASSERT_EQ(ja.size(), en.size());
    for (std::size_t i = 0; i < ja.size(); ++i) {
        EXPECT_EQ(ja[i].first, en[i].first);
        EXPECT_FALSE(en[i].second.empty()) << en[i].first;
    }
    const struct {
        long long count;
        Code code;
        const char* text;
    } cases[] = {
        {1, Code::En, "I collected 1 sweet potato! #ポルカノ Download: L"},
        {4, Code::En, "I collected 4 sweet potatoes! #ポルカノ Download: L"},
        {0, Code::En, "I collected 0 sweet potatoes! #ポルカノ Download: L"},
        {4, Code::Ja, "さつまいもを4個集めたよ。#ポルカノ ダウンロードURL【Android】L"},
        {1, Code::Ja, "さつまいもを1個集めたよ。#ポルカノ ダウンロードURL【Android】L"},
        {12345, Code::En, "I collected 12,345 sweet potatoes! #ポルカノ Download: L"},
        {12345, Code::Ja, "さつまいもを12345個集めたよ。#ポルカノ ダウンロードURL【Android】L"},
    };
    for (const auto& c : cases) {
        // The Japanese text uses the name passed in, while the English one finds its name by the
        // second argument. English takes the singular for 1 only, so 0 gets the plural, and it
        // groups thousands: 12345 becomes 12,345 there but stays 12345 in Japanese.
        EXPECT_EQ(lib::Texts::shareText("さつまいも", "golden_sweetpotate", c.count, "L", c.code),
                  c.text);
    }
    // A food the English names lack keeps the catalogue's name; a brace in a name stays as is.
    EXPECT_EQ(lib::Texts::shareText("{link}", "golden_durian", 2, "L", Code::En),
              "I collected 2 {link}! #ポルカノ Download: L");
}

} // namespace
