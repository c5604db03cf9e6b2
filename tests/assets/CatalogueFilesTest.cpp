// The five food catalogue files: every food of its kind with all five fields, image names equal
// to the save keys (the food sheets' frames are built from them), known motion and sound words,
// and points that rise with rarity.
#include "AssetFiles.h"
#include "GameNames.h"

#include <rapidjson/document.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>

using namespace hamcam::assets;

namespace {

// The rarity of each food, as the game's fixed lists give it.
const std::map<std::string, int> kRarity = {
    {"golden_sweetpotate", 0}, {"golden_radish", 1},
    {"golden_watermelon", 0},  {"golden_bread", 0},
    {"golden_apple", 1},       {"golden_karaagebento", 2},
    {"golden_icecream", 1},    {"golden_steamedbun", 2},
    {"djunga_mitarashi", 0},   {"djunga_okonomi", 1},
    {"djunga_takoyaki", 0},    {"djunga_chocodonuts", 0},
    {"djunga_donuts", 1},      {"djunga_sweetpotatofries", 1},
    {"djunga_pizza", 2},       {"roboro_corn", 0},
    {"roboro_candy", 1},       {"roboro_hakataramen", 2},
    {"roboro_frenchbread", 0}, {"roboro_kintarocandy", 1},
    {"roboro_cherry", 1},      {"roboro_natto", 2},
    {"roboro_gyudon", 3},      {"roboro_sanukiudon", 3},
    {"roboro_breadcake", 3},   {"canbel_churro", 0},
    {"canbel_yatsuhashi", 0},  {"canbel_ikageso", 2},
    {"canbel_clubarm", 2},     {"canbel_acorn", 2},
    {"canbel_strawberry", 3},  {"black_ago", 3},
    {"black_gyutan", 2},       {"black_doteyaki", 3},
};

const std::set<std::string> kMotions = {"move_row", "move_col"};
const std::set<std::string> kFoodSounds = {"sound_food_kajiru", "sound_food_pamu",
                                           "sound_food_men",    "sound_food_pero",
                                           "sound_food_puyon",  "sound_food_shrink"};

// Empty pieces are dropped, so "move_row,,move_col" gives two words and an empty string gives
// none.
std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    std::string piece;
    while (std::getline(in, piece, ',')) {
        if (!piece.empty()) {
            out.push_back(piece);
        }
    }
    return out;
}

// A file that cannot be opened reads as empty text, so it fails here in the same way as an empty
// one, bad JSON or a top-level value that is not an object.
bool parseFile(const std::string& file, rapidjson::Document& doc) {
    std::ifstream in(assetRoot() + "/data/" + file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    doc.Parse(text.c_str());
    return !text.empty() && !doc.HasParseError() && doc.IsObject();
}

} // namespace

TEST(CatalogueFilesTest, EachFileHoldsExactlyItsKindsFoodsWithAllFields) {
    // The rarity table and the shared key list must grow together. Only their lengths are compared
    // here; a food of the catalogue that the table lacks shows up in the rarity test's lookup.
    ASSERT_EQ(kRarity.size(), kFoodKeys.size());
    for (const std::string& kind : kKinds) {
        const std::string file = kind + "hamster_json.json";
        SCOPED_TRACE(file);
        rapidjson::Document doc;
        ASSERT_TRUE(parseFile(file, doc)) << file << " is missing or not a JSON object";

        std::set<std::string> expected;
        for (const std::string& key : kFoodKeys) {
            // Matches only at position 0. The underscore is part of the prefix, so a kind whose
            // name merely begins another kind's name does not pick up that kind's foods.
            if (key.rfind(kind + "_", 0) == 0) {
                expected.insert(key);
            }
        }
        std::set<std::string> found;
        for (const auto& member : doc.GetObject()) {
            const std::string key = member.name.GetString();
            found.insert(key);
            SCOPED_TRACE(key);
            const rapidjson::Value& food = member.value;
            ASSERT_TRUE(food.IsObject());
            // HasMember has to come first, since RapidJSON's operator[] asserts on a member that
            // does not exist. ASSERT rather than EXPECT stops the test before the value is read
            // with the wrong type.
            ASSERT_TRUE(food.HasMember("food") && food["food"].IsString());
            EXPECT_GT(food["food"].GetStringLength(), 0u);
            ASSERT_TRUE(food.HasMember("point") && food["point"].IsInt());
            EXPECT_GT(food["point"].GetInt(), 0);
            ASSERT_TRUE(food.HasMember("image_name") && food["image_name"].IsString());
            EXPECT_EQ(std::string(food["image_name"].GetString()), key);
            ASSERT_TRUE(food.HasMember("effect_kind") && food["effect_kind"].IsString());
            const auto motions = splitCommas(food["effect_kind"].GetString());
            // Without this check a field that is empty or holds only commas would pass, because
            // the loop below would have nothing to look at.
            EXPECT_FALSE(motions.empty());
            for (const std::string& m : motions) {
                EXPECT_TRUE(kMotions.count(m)) << "unknown motion " << m;
            }
            ASSERT_TRUE(food.HasMember("sound") && food["sound"].IsString());
            EXPECT_TRUE(kFoodSounds.count(food["sound"].GetString())) << food["sound"].GetString();
        }
        // Comparing whole sets catches both a food missing from the file and one that belongs to
        // another kind or to no listed key.
        EXPECT_EQ(found, expected);
    }
}

// Gathers the lowest and highest point of each rarity over all the kinds together, then compares
// neighbouring rarities. A cheap food in one file can therefore clash with a dear one in another.
TEST(CatalogueFilesTest, EveryRarityPaysMorePerPieceThanTheOneBelow) {
    std::map<int, std::pair<int, int>> range; // rarity -> (lowest, highest) point
    for (const std::string& kind : kKinds) {
        rapidjson::Document doc;
        ASSERT_TRUE(parseFile(kind + "hamster_json.json", doc));
        for (const auto& member : doc.GetObject()) {
            // at() throws for a food without a table entry, which fails the test instead of
            // quietly counting it as rarity 0.
            const int rarity = kRarity.at(member.name.GetString());
            const int point = member.value["point"].GetInt();
            // The first food of a rarity sets both ends; for later ones emplace changes nothing
            // and returns the existing entry, which the next two lines widen. Points 10, 30, 20
            // end as (10, 30).
            auto [it, added] = range.emplace(rarity, std::make_pair(point, point));
            it->second.first = std::min(it->second.first, point);
            it->second.second = std::max(it->second.second, point);
        }
    }
    // Rarities 0 to 3 must each have occurred. Otherwise operator[] below would insert a (0, 0)
    // range and compare against that.
    ASSERT_EQ(range.size(), 4u);
    for (int r = 1; r < 4; ++r) {
        // The ranges may not even touch: if rarity 0 goes up to 20, rarity 1 must start at 21 or
        // more. Checking neighbours is enough, since the order carries over to rarities further
        // apart.
        EXPECT_LT(range[r - 1].second, range[r].first) << "rarity " << r;
    }
}
