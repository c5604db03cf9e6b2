/*
 * Pins down how SettingsStore keeps values: type and exact bits across a reopen, conversion when
 * read as another type, and which writes count as commits. It also covers how the write-ahead log
 * is folded into the main file and how the store behaves with no file at all. The table tests hold
 * values in the Stored variant, write them with store() and check them with expectReadsBack(). A
 * test that reopens a path closes the earlier store first, by close() or by leaving a scope,
 * because an open store holds its file.
 */
#include "engine/SettingsStore.h"

#include "SettingsStoreScratch.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

using engine::SettingsStore;
using Type = SettingsStore::Type;
using Stored = std::variant<int, float, bool, std::string>;

// The case numbers are positions in Stored: 0 int, 1 float, 2 bool, and the rest string.
// Reordering the variant means changing this switch, the one in expectReadsBack and the index test
// in the conversion test.
void store(SettingsStore& s, const std::string& key, const Stored& value) {
    switch (value.index()) {
    case 0:
        s.setInt(key, std::get<int>(value));
        break;
    case 1:
        s.setFloat(key, std::get<float>(value));
        break;
    case 2:
        s.setBool(key, std::get<bool>(value));
        break;
    default:
        s.setString(key, std::get<std::string>(value));
    }
}

// Reads the key back with the getter of the value's own type.
void expectReadsBack(const SettingsStore& s, const std::string& key, const Stored& value) {
    switch (value.index()) {
    case 0:
        EXPECT_EQ(s.getInt(key), std::get<int>(value)) << key;
        break;
    case 1: {
        const float want = std::get<float>(value);
        const float got = s.getFloat(key);
        // Bits are compared because == is wrong at both ends: NaN never equals itself, while 0.0f
        // equals -0.0f although the sign must survive.
        EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << key << ": " << got << " " << want;
        break;
    }
    case 2:
        EXPECT_EQ(s.getBool(key), std::get<bool>(value)) << key;
        break;
    default:
        EXPECT_EQ(s.getString(key), std::get<std::string>(value)) << key;
    }
}

// One value with the type and the exact text that entries() must report for it.
struct RoundTrip {
    Stored value;
    Type type;
    std::string text;
};

const std::vector<RoundTrip>& roundTrips() {
    // Covers the ends of the int range, floats whose text must lead back to the same bits, and
    // strings that could break a careless write. The length 3 given for "a\0b" keeps the bytes
    // after the NUL, which a plain literal would lose. The quote and the DROP TABLE text must come
    // back as ordinary characters.
    static const std::vector<RoundTrip> cases = {
        {0, Type::Int, "0"},
        {-999, Type::Int, "-999"},
        {std::numeric_limits<int>::max(), Type::Int, "2147483647"},
        {std::numeric_limits<int>::min(), Type::Int, "-2147483648"},
        {0.1f, Type::Float, "0.1"},
        {-0.0f, Type::Float, "-0"},
        {5.0f, Type::Float, "5"},
        {1e-45f, Type::Float, "1e-45"},
        {std::numeric_limits<float>::max(), Type::Float, "3.4028235e+38"},
        {std::numeric_limits<float>::infinity(), Type::Float, "inf"},
        {std::numeric_limits<float>::quiet_NaN(), Type::Float, "nan"},
        {true, Type::Bool, "true"},
        {false, Type::Bool, "false"},
        {std::string(), Type::String, ""},
        {std::string("PixelMplus12-Bold.ttf"), Type::String, "PixelMplus12-Bold.ttf"},
        {std::string("フィーバータイム中!!!"), Type::String, "フィーバータイム中!!!"},
        {std::string("a\0b", 3), Type::String, std::string("a\0b", 3)},
        {std::string("x'); DROP TABLE settings; --"), Type::String, "x'); DROP TABLE settings; --"},
        {std::string(100000, 'h'), Type::String, std::string(100000, 'h')},
    };
    return cases;
}

std::string caseKey(size_t i) {
    // Starting at 100 gives every key three digits, so case order and text order agree. With bare
    // numbers Key_10 would sort before Key_2, and the comparison of entries() with the expected
    // list depends on order.
    return "Key_" + std::to_string(100 + i);
}

class SettingsStoreTest : public SettingsStoreScratch {};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypeAndBitsAcrossReopen) {
    const std::string path = file("settings.sqlite");
    std::vector<SettingsStore::Entry> expected;
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        for (size_t i = 0; i < roundTrips().size(); ++i) {
            store(s, caseKey(i), roundTrips()[i].value);
            // Checked here from the open store and again below after a reopen, so a failure shows
            // whether the value was lost in memory or on its way through the file.
            expectReadsBack(s, caseKey(i), roundTrips()[i].value);
            expected.push_back({caseKey(i), roundTrips()[i].type, roundTrips()[i].text});
        }
        EXPECT_EQ(s.entries(), expected);
    }
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.path(), path);
    EXPECT_EQ(reopened.entries(), expected);
    for (size_t i = 0; i < roundTrips().size(); ++i) {
        expectReadsBack(reopened, caseKey(i), roundTrips()[i].value);
    }
    // Loading a file and reading from it are not commits, so a freshly opened store still counts
    // zero.
    EXPECT_EQ(reopened.commitCount(), 0u);
    EXPECT_TRUE(reopened.integrityOk());
}

TEST_F(SettingsStoreTest, AbsentKeysReadAsZeroAndStayAbsent) {
    const std::string path = file("settings.sqlite");
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("HamsterLevel_0", 4);
        // Compared again after the reads, to show that asking for an absent key doesn't create it.
        const auto before = s.entries();
        // Near misses of the one stored key: a prefix, another index, the empty key, other letter
        // case and a trailing space. Keys must match exactly.
        const std::vector<std::string> absent = {"HamsterLevel", "HamsterLevel_1", "",
                                                 "hamsterlevel_0", "HamsterLevel_0 "};
        for (const std::string& key : absent) {
            EXPECT_EQ(s.getInt(key), 0) << key;
            EXPECT_EQ(s.getFloat(key), 0.0f) << key;
            EXPECT_FALSE(s.getBool(key)) << key;
            EXPECT_EQ(s.getString(key), "") << key;
            EXPECT_FALSE(s.has(key)) << key;
        }
        EXPECT_EQ(s.entries(), before);
        // The count is 1 from the setInt alone, without a call to commit().
        EXPECT_EQ(s.commitCount(), 1u);
    }
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(path));
    ASSERT_EQ(reopened.entries().size(), 1u);
    EXPECT_EQ(reopened.entries()[0].key, "HamsterLevel_0");
}

// What each getter must return for one stored value. asFloat is compared for ints, bools and
// strings; a float is checked bit for bit against value itself.
struct Conversion {
    Stored value;
    int asInt;
    float asFloat;
    bool asBool;
    std::string asString;
};

TEST(SettingsStoreConversionTest, ReadingAnotherTypeConverts) {
    // The rules behind the rows: a float read as int drops its fraction toward zero, so -2.75
    // gives -2, and stops at the ends of the range, so 1e20 gives the largest int. NaN reads as
    // int 0 but as true. Text converts only when the whole of it is a number or true or false, so
    // "-3.5" gives -3 while "12 apples" gives 0.
    const std::vector<Conversion> cases = {
        {7, 7, 7.0f, true, "7"},
        {0, 0, 0.0f, false, "0"},
        {-999, -999, -999.0f, true, "-999"},
        {2.75f, 2, 2.75f, true, "2.75"},
        {-2.75f, -2, -2.75f, true, "-2.75"},
        {0.0f, 0, 0.0f, false, "0"},
        {1e20f, std::numeric_limits<int>::max(), 1e20f, true, "1e+20"},
        {-1e20f, std::numeric_limits<int>::min(), -1e20f, true, "-1e+20"},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0.0f, true, "nan"},
        {true, 1, 1.0f, true, "true"},
        {false, 0, 0.0f, false, "false"},
        {std::string("12"), 12, 12.0f, true, "12"},
        {std::string("-3.5"), -3, -3.5f, true, "-3.5"},
        {std::string("0"), 0, 0.0f, false, "0"},
        {std::string("true"), 1, 1.0f, true, "true"},
        {std::string("false"), 0, 0.0f, false, "false"},
        {std::string("golden_apple"), 0, 0.0f, false, "golden_apple"},
        {std::string("12 apples"), 0, 0.0f, false, "12 apples"},
        {std::string(""), 0, 0.0f, false, ""},
    };
    // Never opened, so it works in memory. Every case reuses the key "k", which means each write
    // must replace the type of the previous one as well as its value.
    SettingsStore s;
    for (const Conversion& c : cases) {
        store(s, "k", c.value);
        const std::string what = s.getString("k");
        EXPECT_EQ(s.getInt("k"), c.asInt) << what;
        if (c.value.index() == 1) {
            // A float reads back as itself, NaN included.
            expectReadsBack(s, "k", c.value);
        } else {
            EXPECT_EQ(s.getFloat("k"), c.asFloat) << what;
        }
        EXPECT_EQ(s.getBool("k"), c.asBool) << what;
        EXPECT_EQ(s.getString("k"), c.asString);
    }
}

struct RepeatedWrite {
    const char* name;
    Stored first;
    Stored second;
    // How far commitCount() must rise for the second write: 0 when type and bits are unchanged,
    // otherwise 1.
    std::uint64_t commitsForSecond;
};

TEST_F(SettingsStoreTest, OnlyAChangedValueCommits) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Sameness means type and bits, not ==. Writing NaN over NaN commits nothing, while 0.0f to
    // -0.0f does, and so does int 1 to float 1.0f, because the stored type changes.
    const std::vector<RepeatedWrite> cases = {
        {"same int", 5, 5, 0},
        {"other int", 5, 6, 1},
        {"same float", 0.1f, 0.1f, 0},
        {"NaN again", nan, nan, 0},
        {"zero to minus zero", 0.0f, -0.0f, 1},
        {"same bool", true, true, 0},
        {"other bool", true, false, 1},
        {"same string", std::string("ResumeBGM"), std::string("ResumeBGM"), 0},
        {"string case", std::string("bgm"), std::string("BGM"), 1},
        {"int to float of same number", 1, 1.0f, 1},
        {"int to bool of same number", 1, true, 1},
        {"int to its text", 1, std::string("1"), 1},
    };
    SettingsStore s;
    ASSERT_TRUE(s.open(file("settings.sqlite")));
    for (size_t i = 0; i < cases.size(); ++i) {
        const std::string key = "Repeat_" + std::to_string(i);
        store(s, key, cases[i].first);
        // Read between the two writes, so the commit made by the first one is left out of the
        // difference.
        const std::uint64_t before = s.commitCount();
        store(s, key, cases[i].second);
        EXPECT_EQ(s.commitCount() - before, cases[i].commitsForSecond) << cases[i].name;
        expectReadsBack(s, key, cases[i].second);
    }
    // Writing the type's zero to an absent key stores it: the key exists from then on.
    const std::uint64_t before = s.commitCount();
    s.setBool("FreshBool", false);
    EXPECT_EQ(s.commitCount(), before + 1);
    EXPECT_TRUE(s.has("FreshBool"));
}

// The main file without its write-ahead log, as a copy or a backup would see it.
void openMainFileOnly(SettingsStore& s, const std::string& path, const std::string& copy) {
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    EXPECT_TRUE(s.open(copy));
}

TEST_F(SettingsStoreTest, FlushFoldsALongLogIntoTheMainFile) {
    const std::string path = file("settings.sqlite");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    // A frame's worth of timer writes for a few seconds.
    for (int i = 1; i <= 300; ++i) {
        // Six keys take turns. CameraSec_0 is last written at i = 300, and 300 / 60 gives the 5.0f
        // expected from the copy.
        s.setFloat("CameraSec_" + std::to_string(i % 6), static_cast<float>(i) / 60.0f);
        s.commit();
        s.flush();
    }
    s.setString("ResumeBGMName", "bgm_game");
    // These hundred commits run without a flush between them, so the single flush afterwards has
    // the log to fold. The last value written is 99.
    for (int i = 0; i < 100; ++i) {
        s.setInt("HamsterPoint", i);
        s.commit();
    }
    s.flush();
    SettingsStore copy;
    // s still has the original open, so close() can't have helped: whatever the copy shows was put
    // into the main file by flush().
    openMainFileOnly(copy, path, file("copy.sqlite"));
    EXPECT_EQ(copy.getInt("HamsterPoint"), 99);
    EXPECT_EQ(copy.getString("ResumeBGMName"), "bgm_game");
    EXPECT_EQ(copy.getFloat("CameraSec_0"), 5.0f);
}

TEST_F(SettingsStoreTest, CloseFoldsTheLogIntoTheMainFile) {
    const std::string path = file("settings.sqlite");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("HamsterPoint", 1200);
    s.close();
    // Closing must remove the log file as well as fold it in.
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    SettingsStore copy;
    openMainFileOnly(copy, path, file("copy.sqlite"));
    EXPECT_EQ(copy.getInt("HamsterPoint"), 1200);
}

TEST_F(SettingsStoreTest, CloseEmptiesTheStoreAndReopenRestoresIt) {
    const std::string path = file("settings.sqlite");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("OpenCameraNum", 3);
    s.close();
    // A closed store looks like one never opened: no path, no keys and a commit count back at
    // zero.
    EXPECT_EQ(s.path(), "");
    EXPECT_FALSE(s.has("OpenCameraNum"));
    EXPECT_EQ(s.commitCount(), 0u);
    // A set after close goes to memory, not to the closed file.
    s.setInt("OpenCameraNum", 6);
    EXPECT_EQ(s.getInt("OpenCameraNum"), 6);
    // Opening drops what was set in memory: the 6 is replaced by the 3 from the file.
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("OpenCameraNum"), 3);
}

TEST(SettingsStoreMemoryTest, UnopenedStoreWorksInMemoryWithoutLogging) {
    engine::LogCapture capture;
    SettingsStore s;
    EXPECT_EQ(s.path(), "");
    EXPECT_EQ(s.getInt("Sound"), 0);
    s.setBool("Sound", true);
    s.setFloat("TotalPlayTime", 12.5f);
    s.flush();
    EXPECT_TRUE(s.getBool("Sound"));
    EXPECT_EQ(s.getFloat("TotalPlayTime"), 12.5f);
    // Changed values are counted in memory too, one for each of the two sets; the flush adds
    // nothing.
    EXPECT_EQ(s.commitCount(), 2u);
    EXPECT_TRUE(s.integrityOk());
    EXPECT_TRUE(capture.lines().empty());
}

TEST_F(SettingsStoreTest, FolderThatDoesNotExistKeepsSettingsInMemory) {
    engine::LogCapture capture;
    // SQLite creates a missing file but not a missing folder, so this open has to fail.
    const std::string path = file("missing/settings.sqlite");
    SettingsStore s;
    EXPECT_FALSE(s.open(path));
    EXPECT_TRUE(capture.contains(path)) << "no log line names " << path;
    EXPECT_EQ(s.path(), "");
    s.setInt("HamsterPoint", 10);
    EXPECT_EQ(s.getInt("HamsterPoint"), 10);
    // The failed open must not have made the folder either.
    EXPECT_FALSE(std::filesystem::exists(file("missing")));
}

} // namespace

namespace {

// Times in seconds pass the int range in 2038; whole numbers must keep every bit across a reopen,
// and reading one as an int must saturate instead of wrapping.
TEST_F(SettingsStoreTest, WholeNumbersKeepSixtyFourBitsAndSaturateAsInt) {
    const std::string path = file("settings.sqlite");
    struct Case {
        std::int64_t value;
        int asInt;
    };
    // The first and third values lie one step outside the int range, so asInt is the nearest end:
    // 2147483648 reads as 2147483647. The last one fits and must come back unchanged.
    const Case cases[] = {
        {2147483648LL, std::numeric_limits<int>::max()},   // 2038-01-19T03:14:08
        {253402300799LL, std::numeric_limits<int>::max()}, // 9999-12-31T23:59:59
        {-2147483649LL, std::numeric_limits<int>::min()},
        {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<int>::max()},
        {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<int>::min()},
        {1748773808LL, 1748773808},
    };
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            s.setInt64("t" + std::to_string(i), cases[i].value);
        }
        // A value written as an int today reads back the same through both calls.
        s.setInt("PauseTime", -999);
    }
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const std::string key = "t" + std::to_string(i);
        EXPECT_EQ(s.getInt64(key), cases[i].value) << key;
        EXPECT_EQ(s.getInt(key), cases[i].asInt) << key;
        // The text must hold every digit. A detour through double, with its 53 bits of precision,
        // would already change the largest 64-bit value.
        EXPECT_EQ(s.getString(key), std::to_string(cases[i].value)) << key;
    }
    EXPECT_EQ(s.getInt("PauseTime"), -999);
    EXPECT_EQ(s.getInt64("PauseTime"), -999);
    // Far below the 64-bit range, so reading it as a whole number stops at the smallest one.
    s.setFloat("f", -3.4e38f);
    EXPECT_EQ(s.getInt64("f"), std::numeric_limits<std::int64_t>::min());
    // Text is parsed at 64 bits too: 4102444800 is beyond the int range and must not be cut to it.
    s.setString("s", "4102444800");
    EXPECT_EQ(s.getInt64("s"), 4102444800LL);
}

} // namespace
