/*
 * Checks the food lists of the five hamster kinds and the JSON reading that fills their records. A
 * keeper supplies the order, save keys and rarities; HamsterJSONInfo finds a record by save key
 * and copies its fields into a HamsterBridgeData. Weights depend on the level stored for the kind,
 * so tests set that level before asking a keeper. Tests that swap the catalogue files must do so
 * before they create a keeper or a HamsterJSONInfo, and a LogCapture has to exist before the
 * loading whose messages it checks.
 */
#include "base/BaseBridgeData.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/BlackHamsterDataKeeper.h"
#include "data/CanbelHamsterDataKeeper.h"
#include "data/DataKey.h"
#include "data/DataTag.h"
#include "data/DjungaHamsterDataKeeper.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/HamsterBridgeData.h"
#include "data/HamsterJSONInfo.h"
#include "data/RoboroHamsterDataKeeper.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "lib/SaveDataKey.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using data::BaseHamsterDataKeeper;
using data::HamsterBridgeData;
using data::HamsterJSONInfo;

// Runs on the headless engine with the log quiet. LogCapture still sees the lines while the log is
// quiet, which the tests of missing and broken files depend on.
class HamsterCatalogueTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
    }
    void TearDown() override {
        // The quiet flag is not tied to the fixture object, so without this the tests that run
        // later would inherit it.
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }

    // Writes straight to the settings store under the kind's indexed key; kind runs from 0
    // (golden) to 4 (black). A keeper created earlier picks up the change, because it looks at the
    // level when it is asked for a weight.
    static void setLevel(int kind, int level) {
        engine::SettingsStore::instance().setInt(
            lib::indexedKey(data::DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, kind), level);
    }

    // The five keepers in kind order, kept alive for the test.
    static std::vector<engine::RefPtr<BaseHamsterDataKeeper>> allKeepers() {
        // The position in the vector is the kind index that setLevel takes, and the tests walk
        // their expected tables in parallel with it, so a new order here breaks those tables.
        return {data::GoldenHamsterDataKeeper::create(), data::DjungaHamsterDataKeeper::create(),
                data::RoboroHamsterDataKeeper::create(), data::CanbelHamsterDataKeeper::create(),
                data::BlackHamsterDataKeeper::create()};
    }

    // Replaces the asset folders by a folder holding only the given catalogue files and the
    // game's string tables (the kind names come from those).
    void useCatalogue(const std::vector<std::pair<std::string, std::string>>& files) {
        std::string dir = headless().tempDir() + "/catalogue";
        std::filesystem::create_directories(dir);
        for (const char* table : {"strings_ja.json", "strings_en.json"}) {
            // Resolved through the search paths still in force, so the copying has to come before
            // setSearchPaths replaces them. If a table is not found, the assertion leaves this
            // helper and the search paths stay as they were.
            const std::string from = engine::FileUtils::instance().fullPathForFilename(table);
            ASSERT_FALSE(from.empty()) << table;
            std::filesystem::copy_file(from, dir + "/" + table,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        // Each temporary stream is closed at the end of its statement, so the text is on disk
        // before a loader can open it. Binary mode writes the bytes as given.
        for (const auto& [name, text] : files) {
            std::ofstream(dir + "/" + name, std::ios::binary) << text;
        }
        engine::FileUtils::instance().setSearchPaths({dir});
    }
};

TEST_F(HamsterCatalogueTest, RarityWeightsRiseWithTheLevel) {
    struct Row {
        const char* rarity;
        float byLevel[10];
    };
    // Column 0 is level 1. At level 4 an N food weighs 70 and an R food 8; SR starts with 1 at
    // level 5 and SSR with 1 at level 8. The last two rows check that a rarity outside the four
    // used by the foods weighs 0.
    const Row table[] = {
        {"N", {70, 70, 70, 70, 70, 70, 70, 70, 70, 70}},
        {"R", {0, 1, 1, 8, 21, 21, 21, 21, 21, 21}},
        {"SR", {0, 0, 0, 0, 1, 1, 1, 8, 8, 8}},
        {"SSR", {0, 0, 0, 0, 0, 0, 0, 1, 1, 1}},
        {"UR", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // One keeper serves all ten levels, which also shows that the weights are not fixed when it is
    // created.
    engine::RefPtr<BaseHamsterDataKeeper> keeper(data::GoldenHamsterDataKeeper::create());
    for (int level = 1; level <= 10; ++level) {
        setLevel(0, level);
        for (const Row& row : table) {
            EXPECT_EQ(keeper->getRarePercent(row.rarity), row.byLevel[level - 1])
                << row.rarity << " at level " << level;
        }
    }
}

TEST_F(HamsterCatalogueTest, WeightSumsOfTheGoldenAndBlackLists) {
    engine::RefPtr<BaseHamsterDataKeeper> golden(data::GoldenHamsterDataKeeper::create());
    engine::RefPtr<BaseHamsterDataKeeper> black(data::BlackHamsterDataKeeper::create());
    setLevel(0, 4);
    // Three N foods and three R foods give 3 * 70 + 3 * 8 = 234; the other two of the eight weigh
    // 0 at level 4.
    EXPECT_EQ(golden->getSumPercent(), 234.0f);
    setLevel(4, 1);
    // With no N food in the black list nothing has a weight at level 1, so a caller has to expect
    // a sum of 0.
    EXPECT_EQ(black->getSumPercent(), 0.0f);
    setLevel(4, 8);
    // One SR food at 8 and two SSR foods at 1 each.
    EXPECT_EQ(black->getSumPercent(), 1.0f + 8.0f + 1.0f);
}

TEST_F(HamsterCatalogueTest, KindPercentRisesFromItsBaseByItsStep) {
    // Level 1 to level 10 is nine steps: 80 + 9 * 3 = 107, 40 + 9 * 1 = 49 and 0.1 + 9 * 0.5 =
    // 4.6.
    const float atLevel1[] = {80, 80, 40, 40, 0.1f};
    const float atLevel10[] = {107, 107, 49, 49, 4.6f};
    auto keepers = allKeepers();
    for (int kind = 0; kind < 5; ++kind) {
        setLevel(kind, 1);
        // Compared with a tolerance, since values such as 0.1 and 4.6 have no exact binary form
        // and the steps may round.
        EXPECT_FLOAT_EQ(keepers[kind]->getHamsterPercent(), atLevel1[kind]) << kind;
        setLevel(kind, 10);
        EXPECT_FLOAT_EQ(keepers[kind]->getHamsterPercent(), atLevel10[kind]) << kind;
    }
}

TEST_F(HamsterCatalogueTest, KeepersCarryTheirTagsAndFixedListsInOrder) {
    const int tags[] = {802, 803, 804, 805, 806};
    // These add up to the 34 foods that the test of the shipped files counts, so a food added to a
    // list changes both tests.
    const int counts[] = {8, 7, 10, 6, 3};
    auto keepers = allKeepers();
    for (int kind = 0; kind < 5; ++kind) {
        EXPECT_EQ(keepers[kind]->getTag(), tags[kind]);
        EXPECT_EQ(keepers[kind]->getKindIndex(), kind);
        EXPECT_EQ(keepers[kind]->getDataCount(), counts[kind]);
        // The two indexes just outside the list, -1 and the count itself, give null instead of
        // reading past an end.
        EXPECT_EQ(keepers[kind]->getData(-1), nullptr);
        EXPECT_EQ(keepers[kind]->getData(counts[kind]), nullptr);
    }
    // Samples from both ends and the middle pin the order: a food inserted or moved would shift
    // which record an index returns.
    EXPECT_EQ(keepers[0]->getData(0)->getSaveKey(), "golden_sweetpotate");
    EXPECT_EQ(keepers[0]->getData(7)->getSaveKey(), "golden_steamedbun");
    EXPECT_EQ(keepers[2]->getData(7)->getRarity(), "SSR");
    EXPECT_EQ(keepers[4]->getData(1)->getSaveKey(), "black_gyutan");
}

TEST_F(HamsterCatalogueTest, TheShippedFilesFillEveryFieldOfAll34Foods) {
    const char* shortNames[] = {"ゴールデンハムスター", "ジャンガリアン", "ロボロフスキー",
                                "キャンベルハムスター", "クロハラハムスター"};
    const std::set<std::string> rarities = {"N", "R", "SR", "SSR"};
    // Starts before the keepers exist, so that messages from their loading are caught.
    engine::LogCapture log;
    auto keepers = allKeepers();
    int total = 0;
    for (int kind = 0; kind < 5; ++kind) {
        for (int i = 0; i < keepers[kind]->getDataCount(); ++i) {
            HamsterBridgeData* food = keepers[kind]->getData(i);
            ++total;
            SCOPED_TRACE(food->getSaveKey());
            EXPECT_FALSE(food->getFood().empty());
            EXPECT_GT(food->getPoint(), 0);
            // The picture is found by the save key, so renaming one in the catalogue means
            // renaming the other.
            EXPECT_EQ(food->getImageName(), food->getSaveKey());
            EXPECT_FALSE(food->getEffectKind().empty());
            for (const std::string& effect : food->getEffectKind()) {
                EXPECT_FALSE(effect.empty());
            }
            EXPECT_FALSE(food->getSoundName().empty());
            EXPECT_EQ(food->getHamsterName(), shortNames[kind]);
            EXPECT_TRUE(rarities.count(food->getRarity()));
        }
    }
    EXPECT_EQ(total, 34);
    // The message for a missing catalogue file contains this word, so its absence shows that the
    // files were found.
    EXPECT_FALSE(log.contains("JSON"));
}

// Key and rarity come from the keeper's own list, so all six records exist even with no file to
// fill them. The point then stays 0, and the food text and effect list stay empty.
TEST_F(HamsterCatalogueTest, WithoutFilesRecordsKeepTheirKeyAndRarityOnly) {
    useCatalogue({});
    engine::LogCapture log;
    engine::RefPtr<BaseHamsterDataKeeper> keeper(data::CanbelHamsterDataKeeper::create());
    ASSERT_EQ(keeper->getDataCount(), 6);
    EXPECT_TRUE(log.contains("JSONファイルがないよ。"));
    HamsterBridgeData* food = keeper->getData(5);
    EXPECT_EQ(food->getSaveKey(), "canbel_strawberry");
    EXPECT_EQ(food->getRarity(), "SSR");
    EXPECT_EQ(food->getPoint(), 0);
    EXPECT_TRUE(food->getFood().empty());
    EXPECT_TRUE(food->getEffectKind().empty());
}

TEST_F(HamsterCatalogueTest, BrokenFilesAreSkippedAndTheGoodOnesStillRead) {
    // Three unreadable files beside two good ones. The line with \xFF is an ordinary literal
    // because a raw string would keep the escape as four plain characters instead of one invalid
    // byte.
    useCatalogue({
        {"goldenhamster_json.json", R"({"golden_apple": {"point": 4)"},         // truncated
        {"djungahamster_json.json", ""},                                        // empty
        {"roborohamster_json.json", "{\"roboro_corn\": {\"food\": \"\xFF\"}}"}, // not UTF-8
        {"canbelhamster_json.json", R"({"canbel_churro": {"food": "churro",
                                         "point": "12", "sound": 5}})"},
        {"blackhamster_json.json", R"({"golden_apple": {"point": 9, "food": "apple"}})"},
    });
    engine::LogCapture log;
    // Creating a golden and a canbel keeper also reads the other kinds' files, which is why the
    // djunga and roboro files are named in the log below.
    engine::RefPtr<BaseHamsterDataKeeper> golden(data::GoldenHamsterDataKeeper::create());
    engine::RefPtr<BaseHamsterDataKeeper> canbel(data::CanbelHamsterDataKeeper::create());
    EXPECT_TRUE(log.contains("goldenhamster_json.json"));
    EXPECT_TRUE(log.contains("djungahamster_json.json"));
    EXPECT_TRUE(log.contains("roborohamster_json.json"));
    // The golden file is broken; the black file happens to hold the key.
    EXPECT_EQ(golden->getData(4)->getPoint(), 9);
    EXPECT_EQ(golden->getData(4)->getFood(), "apple");
    // The save key golden_sweetpotate stands in none of the files, so the point keeps its default.
    EXPECT_EQ(golden->getData(0)->getPoint(), 0);
    // The point was given as the text "12"; for this field a text is converted to a number.
    EXPECT_EQ(canbel->getData(0)->getPoint(), 12);
    // A number where a text belongs is refused, not taken as its text.
    EXPECT_EQ(canbel->getData(0)->getSoundName(), "");
    EXPECT_TRUE(log.contains("canbel_churro の sound"));
    // The food at index 1 has no record in these files; its kind name still appears because it is
    // derived from the save key.
    EXPECT_EQ(canbel->getData(1)->getHamsterName(), "キャンベルハムスター");
}

// The json text is pasted unchanged into a record, so quotes inside it belong to the value and
// separate the text "12" from the number 12.
struct PointCase {
    const char* json;
    int point;
};

// Names the case in test lists by its value text.
void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.json;
}

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test beside the one the fixture already has.
class HamsterPointTest : public HamsterCatalogueTest,
                         public ::testing::WithParamInterface<PointCase> {};

// Passes one record through openJsonText and createJSON, so the conversion is tested without a
// keeper or a file written for it.
TEST_P(HamsterPointTest, PointIsTheLeadingIntegerOfTheValueText) {
    engine::RefPtr<HamsterJSONInfo> info(HamsterJSONInfo::create());
    ASSERT_TRUE(info->getJsonSplit()->openJsonText(
        std::string(R"({"golden_x": {"point": )") + GetParam().json + "}}", "case"));
    engine::RefPtr<HamsterBridgeData> food(HamsterBridgeData::create());
    info->createJSON("golden_x", food.get());
    EXPECT_EQ(food->getPoint(), GetParam().point) << GetParam().json;
}

// Reading stops at the first character that is not a digit: 12.9 and "12abc" both give 12, and
// "abc" gives 0. Negative and too large values become 0 rather than being clamped; 100000 is still
// accepted while 1234567 is not, although it would fit an int.
INSTANTIATE_TEST_SUITE_P(Values, HamsterPointTest,
                         ::testing::Values(PointCase{"12", 12}, PointCase{R"("12")", 12},
                                           PointCase{"true", 0}, PointCase{R"("12abc")", 12},
                                           PointCase{R"("abc")", 0}, PointCase{"12.9", 12},
                                           PointCase{R"("-3")", 0}, PointCase{"null", 0},
                                           PointCase{R"("99999999999")", 0},
                                           PointCase{"99999999999", 0}, PointCase{"100000", 100000},
                                           PointCase{"1234567", 0}));

TEST(HamsterJSONInfoSplitTest, EffectKindsSplitAtCommasWithoutEmptyPieces) {
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // Empty text gives an empty list, not a list with one empty piece. Spaces are kept, so "a b,c"
    // yields "a b" and "c".
    const Case cases[] = {
        {"", {}},
        {",", {}},
        {"move_row", {"move_row"}},
        {"move_row,move_col", {"move_row", "move_col"}},
        {"move_row,,move_col,", {"move_row", "move_col"}},
        {",,move_row", {"move_row"}},
        {"a b,c", {"a b", "c"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HamsterJSONInfo::splitEffectKind(c.text), c.pieces) << '"' << c.text << '"';
    }
}

TEST_F(HamsterCatalogueTest, KindNameComesFromTheFirstPrefixInKindOrder) {
    struct Case {
        const char* key;
        const char* name;
    };
    // The kind's word may stand anywhere in the key, and kind order decides, not position:
    // black_golden_mix contains both words and becomes golden, because golden is kind 0 and black
    // is kind 4. A key with no match gets an empty name.
    const Case cases[] = {
        {"djunga_pizza", "ジャンガリアン"},
        {"roboro_natto", "ロボロフスキー"},
        {"black_golden_mix", "ゴールデンハムスター"},
        {"x_canbel_black_", "キャンベルハムスター"},
        {"hamster", ""},
    };
    // With no catalogue file left, the names can come only from the key and the string tables.
    useCatalogue({});
    engine::RefPtr<HamsterJSONInfo> info(HamsterJSONInfo::create());
    for (const Case& c : cases) {
        engine::RefPtr<HamsterBridgeData> food(HamsterBridgeData::create());
        info->createJSON(c.key, food.get());
        EXPECT_EQ(food->getSaveKey(), c.key);
        EXPECT_EQ(food->getHamsterName(), c.name) << c.key;
    }
}

TEST_F(HamsterCatalogueTest, FieldsOfOtherNamesAndRecordsOfOtherClassesAreIgnored) {
    engine::RefPtr<HamsterJSONInfo> info(HamsterJSONInfo::create());
    ASSERT_TRUE(info->getJsonSplit()->openJsonText(
        R"({"golden_y": {"colour": "red", "food": "pie", "effect_kind": ",move_col,,move_row,"}})",
        "case"));
    engine::RefPtr<HamsterBridgeData> food(HamsterBridgeData::create());
    info->createJSON("golden_y", food.get());
    EXPECT_EQ(food->getFood(), "pie");
    EXPECT_EQ(food->getEffectKind(), (std::vector<std::string>{"move_col", "move_row"}));
    // A record of the base class has none of the food fields, and null has nothing to fill. Both
    // calls must simply return; the test passes if they do not crash.
    engine::RefPtr<BaseBridgeData> other(BaseBridgeData::create());
    info->createJSON("golden_y", other.get());
    info->createJSON("golden_y", nullptr);
}

} // namespace
