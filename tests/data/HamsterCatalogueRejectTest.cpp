/*
 * Feeds the golden keeper catalogue files that carry one kind of damage per row, and checks that
 * the damage is logged, that the damaged food keeps what could still be read and that the food
 * beside it is read in full. Each row holds the file texts and the expected remains, and a single
 * parameterised case runs them all. It writes the files, points the search path at them, opens the
 * log capture and only then creates the keeper, because the keeper reads the files while it is
 * being created.
 */
#include "data/BaseHamsterDataKeeper.h"
#include "data/GoldenHamsterDataKeeper.h"
#include "data/HamsterBridgeData.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using data::BaseHamsterDataKeeper;
using data::HamsterBridgeData;

constexpr const char* kGolden = "goldenhamster_json.json";
constexpr const char* kBlack = "blackhamster_json.json";

// A sound entry for the second golden food; no case may touch it.
const std::string kSoundRadish = R"("golden_radish": {"food": "大根", "point": 55,
    "image_name": "golden_radish", "effect_kind": "move_col", "sound": "sound_food_kajiru"})";

// Takes the fields as raw text so that a row can drop, repeat or mistype one. The key must keep
// this exact spelling, as the keeper looks its foods up by it.
std::string sweetpotato(const std::string& fields) {
    return R"("golden_sweetpotate": {)" + fields + "}";
}

// The full set of fields, for rows whose damage lies in a repeated entry or in another file.
const std::string kSoundFields = R"("food": "いも", "point": 22, "image_name":
    "golden_sweetpotate", "effect_kind": "move_row", "sound": "sound_food_kajiru")";

// nested(3) gives "[[[]]]". The brackets balance, so the text is well-formed JSON and only its
// depth can be the reason to refuse it.
std::string nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// An empty text in one of the logged members sets no condition, because find("") succeeds in every
// line. "EntryMissing" uses this for the file, since no file holds the entry.
struct BadEntry {
    const char* what;
    std::string goldenFile;
    std::string blackFile;   // empty: no black file
    const char* loggedFile;  // the file the line names
    const char* loggedEntry; // and the entry
    const char* loggedField; // and the field ("" for a whole entry)
    int point;               // what the first food is left with
    std::vector<std::string> effects;
    const char* sound;
};

// Found by the test library through the argument's type. Without it a failing row would be printed
// as raw bytes.
void PrintTo(const BadEntry& c, std::ostream* os) {
    *os << c.what;
}

class HamsterCatalogueRejectTest : public hamcam::test::HeadlessFixture,
                                   public ::testing::WithParamInterface<BadEntry> {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        engine::setLogQuiet(true);
    }
    // The quiet flag belongs to the engine's log and not to this object, so it is put back here,
    // or it would outlast the test.
    void TearDown() override {
        engine::setLogQuiet(false);
        HeadlessFixture::TearDown();
    }
    void useCatalogue(const std::vector<std::pair<std::string, std::string>>& files) {
        std::string dir = headless().tempDir() + "/catalogue";
        std::filesystem::create_directories(dir);
        for (const auto& [name, text] : files) {
            // The unnamed stream is closed at the end of the statement, so the text is on disk
            // before the keeper reads it. Binary mode keeps the bytes as given.
            std::ofstream(dir + "/" + name, std::ios::binary) << text;
        }
        // This folder takes the place of the asset folders. A row without a black file therefore
        // runs with that file really absent.
        engine::FileUtils::instance().setSearchPaths({dir});
    }
};

TEST_P(HamsterCatalogueRejectTest, TheBadFieldIsLoggedWithFileEntryAndFieldAndTheRestPlaysOn) {
    const BadEntry& c = GetParam();
    std::vector<std::pair<std::string, std::string>> files = {{kGolden, c.goldenFile}};
    if (!c.blackFile.empty()) {
        files.emplace_back(kBlack, c.blackFile);
    }
    useCatalogue(files);
    engine::LogCapture log;
    engine::RefPtr<BaseHamsterDataKeeper> keeper(data::GoldenHamsterDataKeeper::create());
    // The list of foods is fixed in code and the files only fill it in, so the count stays 8 even
    // when a file holds one entry. The case stops here otherwise, since the pointers below are
    // used without a null check.
    ASSERT_EQ(keeper->getDataCount(), 8);

    bool found = false;
    for (const std::string& line : log.lines()) {
        // All three texts must stand in the same line; a file named in one line and the field in
        // another would not pass.
        if (line.find(c.loggedFile) != std::string::npos &&
            line.find(c.loggedEntry) != std::string::npos &&
            line.find(c.loggedField) != std::string::npos) {
            found = true;
        }
        EXPECT_EQ(line.find("golden_radish"), std::string::npos) << line;
        // "FoodOverlong" carries 100000 characters and nested(100000) makes 200000, so a line that
        // copied the value would be far over this limit.
        EXPECT_LT(line.size(), 400u) << "a log line echoes the bad value";
    }
    EXPECT_TRUE(found) << "no line names " << c.loggedFile << ", " << c.loggedEntry << " and "
                       << c.loggedField;

    // The key and the rarity come from the fixed list, so they are expected even for
    // "EntryMissing", where no file mentions the food.
    HamsterBridgeData* bad = keeper->getData(0);
    EXPECT_EQ(bad->getSaveKey(), "golden_sweetpotate");
    EXPECT_EQ(bad->getRarity(), "N");
    EXPECT_EQ(bad->getPoint(), c.point);
    EXPECT_EQ(bad->getEffectKind(), c.effects);
    EXPECT_EQ(bad->getSoundName(), c.sound);

    HamsterBridgeData* sound = keeper->getData(1);
    EXPECT_EQ(sound->getFood(), "大根");
    EXPECT_EQ(sound->getPoint(), 55);
    EXPECT_EQ(sound->getImageName(), "golden_radish");
    EXPECT_EQ(sound->getEffectKind(), std::vector<std::string>{"move_col"});
    EXPECT_EQ(sound->getSoundName(), "sound_food_kajiru");
}

const std::string kRow = R"("image_name": "golden_sweetpotate", "effect_kind": "move_row")";
// Must stay below kRow: strings at namespace scope in one file are initialised from top to bottom,
// and this one is built from the other.
const std::string kAllButPoint = R"("food": "いも", )" + kRow + R"(, "sound": "s")";
const std::vector<std::string> kRowOnly = {"move_row"};

// The damaged entry comes first, so the reader has to get past it to reach the good one.
std::string golden(const std::string& firstFields) {
    return "{" + sweetpotato(firstFields) + "," + kSoundRadish + "}";
}

// Where a field or an entry is given twice, the first one counts: points 7 and 9000 leave 7, and
// an entry repeated with 1 leaves 22, also across files. An unusable point leaves 0, and
// "explode,move_row" keeps its known half. The function at the end turns `what` into the test's
// name, so each must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Entries, HamsterCatalogueRejectTest,
    ::testing::Values(
        BadEntry{"PointOfWrongType", golden(kAllButPoint + R"(, "point": true)"), "", kGolden,
                 "golden_sweetpotate", "point", 0, kRowOnly, "s"},
        BadEntry{"PointMissing", golden(kAllButPoint), "", kGolden, "golden_sweetpotate", "point",
                 0, kRowOnly, "s"},
        BadEntry{"PointHugeNumber", golden(kAllButPoint + R"(, "point": 1e300)"), "", kGolden,
                 "golden_sweetpotate", "point", 0, kRowOnly, "s"},
        BadEntry{"PointHugeText", golden(kAllButPoint + R"(, "point": "99999999999")"), "", kGolden,
                 "golden_sweetpotate", "point", 0, kRowOnly, "s"},
        BadEntry{"PointNegative", golden(kAllButPoint + R"(, "point": -40)"), "", kGolden,
                 "golden_sweetpotate", "point", 0, kRowOnly, "s"},
        BadEntry{"PointNoNumber", golden(kAllButPoint + R"(, "point": "many")"), "", kGolden,
                 "golden_sweetpotate", "point", 0, kRowOnly, "s"},
        BadEntry{"PointGivenTwice", golden(kAllButPoint + R"(, "point": 7, "point": 9000)"), "",
                 kGolden, "golden_sweetpotate", "point", 7, kRowOnly, "s"},
        BadEntry{"SoundMissing", golden(R"("food": "いも", "point": 22, )" + kRow), "", kGolden,
                 "golden_sweetpotate", "sound", 22, kRowOnly, ""},
        BadEntry{"SoundOfWrongType",
                 golden(R"("food": "いも", "point": 22, )" + kRow + R"(, "sound": {"a": 1})"), "",
                 kGolden, "golden_sweetpotate", "sound", 22, kRowOnly, ""},
        BadEntry{"EffectMissing",
                 golden(R"("food": "いも", "point": 22, "image_name": "x", "sound": "s")"),
                 "",
                 kGolden,
                 "golden_sweetpotate",
                 "effect_kind",
                 22,
                 {},
                 "s"},
        BadEntry{"EffectUnknownAmongKnown",
                 golden(R"("food": "いも", "point": 22, "image_name": "x", "sound": "s",
                          "effect_kind": "explode,move_row")"),
                 "", kGolden, "golden_sweetpotate", "effect_kind", 22, kRowOnly, "s"},
        BadEntry{"FoodOfWrongType",
                 golden(R"("food": 12, "point": 22, )" + kRow + R"(, "sound": "s")"), "", kGolden,
                 "golden_sweetpotate", "food", 22, kRowOnly, "s"},
        BadEntry{"FoodOverlong",
                 golden(R"("food": ")" + std::string(100000, 'x') + R"(", "point": 22, )" + kRow +
                        R"(, "sound": "s")"),
                 "", kGolden, "golden_sweetpotate", "food", 22, kRowOnly, "s"},
        BadEntry{"FoodDeeplyNested",
                 golden(R"("food": )" + nested(100000) + R"(, "point": 22, )" + kRow +
                        R"(, "sound": "s")"),
                 "", kGolden, "golden_sweetpotate", "food", 22, kRowOnly, "s"},
        BadEntry{"EntryNotAnObject",
                 "{" + std::string(R"("golden_sweetpotate": 5,)") + kSoundRadish + "}",
                 "",
                 kGolden,
                 "golden_sweetpotate",
                 "",
                 0,
                 {},
                 ""},
        BadEntry{
            "EntryMissing", "{" + kSoundRadish + "}", "", "", "golden_sweetpotate", "", 0, {}, ""},
        BadEntry{"EntryTwiceInOneFile",
                 "{" + sweetpotato(kSoundFields) + "," + kSoundRadish + "," +
                     sweetpotato(R"("point": 1)") + "}",
                 "", kGolden, "golden_sweetpotate", "", 22, kRowOnly, "sound_food_kajiru"},
        BadEntry{"EntryAlsoInAnotherFile", golden(kSoundFields),
                 "{" + sweetpotato(R"("point": 1)") + "}", kBlack, "golden_sweetpotate", "", 22,
                 kRowOnly, "sound_food_kajiru"},
        BadEntry{"AnotherFileDeeplyNested", golden(kSoundFields), nested(200000), kBlack, "", "",
                 22, kRowOnly, "sound_food_kajiru"}),
    [](const auto& test) { return std::string(test.param.what); });

} // namespace
