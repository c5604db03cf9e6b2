/*
 * Checks how WriteSaveData names a key, bounds a number and decides whether to commit. A write
 * joins the base key and its indices with underscores, applies the limit row that matches, and
 * commits only if the result differs from what is stored, where an absent key counts as the zero
 * of its type. Results are read back through the shared reader or seen in the store's entries and
 * commit count. The tests of WriteLimitData at the end call the limit rows directly and need no
 * store.
 */
#include "lib/WriteSaveData.h"
#include "data/CommonConstData.h"
#include "data/DataKey.h"
#include "data/WriteLimitData.h"
#include "lib/SaveDataStore.h"
#include "lib/SingletonReadSaveData.h"

#include <cmath>
#include <ostream>
#include <string>

namespace {

using data::DataKey;
using Type = engine::SettingsStore::Type;

lib::SingletonReadSaveData* read() {
    return lib::SingletonReadSaveData::getInstance();
}

// value goes into the write and stored must come out; they differ only where a limit row cuts the
// value.
struct IntWrite {
    std::string key;
    int value;
    int stored;
};

void PrintTo(const IntWrite& c, std::ostream* os) {
    *os << c.key << " <- " << c.value;
}

class ClampedIntegerWrite : public SaveDataStore, public ::testing::WithParamInterface<IntWrite> {};

TEST_P(ClampedIntegerWrite, StoresTheBoundedValue) {
    const IntWrite& c = GetParam();
    lib::WriteSaveData writer;
    writer.writeIntegerData(c.key, c.value);
    EXPECT_EQ(read()->readIntegerData(c.key), c.stored);
    // An absent key reads as 0, so the entry itself is looked up to show that the write reached
    // the store with the right type.
    ASSERT_TRUE(entry(c.key).has_value());
    EXPECT_EQ(entry(c.key)->type, Type::Int);
}

// Levels are held to 1 to 10 and HamsterOpenNum to 1 to 5, while keys without a row keep even
// -999. The last case would come back as 123456792 if the value passed through a float on its way.
INSTANTIATE_TEST_SUITE_P(
    LimitTable, ClampedIntegerWrite,
    ::testing::Values(IntWrite{"HamsterLevel_0", 12, 10}, IntWrite{"HamsterLevel_0", 10, 10},
                      IntWrite{"HamsterLevel_0", 0, 1}, IntWrite{"HamsterLevel_4", 7, 7},
                      IntWrite{"HamsterLevel_3", -999, 1},
                      IntWrite{"HamsterLevel_2", 2147483647, 10}, IntWrite{"HamsterOpenNum", 7, 5},
                      IntWrite{"HamsterOpenNum", -3, 1}, IntWrite{"HamsterOpenNum", 3, 3},
                      IntWrite{"OpenCameraNum", 7, 7}, IntWrite{"CameraInHamster_2", -999, -999},
                      // No bound on the balance beyond the int range.
                      IntWrite{"HamsterPoint", 2147483647, 2147483647},
                      // Large values pass exactly, not rounded through a float.
                      IntWrite{"HamsterPoint", 123456789, 123456789}));

struct FloatWrite {
    std::string key;
    float value;
    float stored;
};

void PrintTo(const FloatWrite& c, std::ostream* os) {
    *os << c.key << " <- " << c.value;
}

class ClampedFloatWrite : public SaveDataStore, public ::testing::WithParamInterface<FloatWrite> {};

TEST_P(ClampedFloatWrite, StoresTheBoundedValue) {
    const FloatWrite& c = GetParam();
    lib::WriteSaveData writer;
    writer.writeFloatData(c.key, c.value);
    // Compared exactly, since a value within the bounds must return bit for bit. No entry is
    // demanded here: -1 is bounded to 0, which equals an absent key, so that case stores nothing.
    EXPECT_EQ(read()->readFloatData(c.key), c.stored);
}

// StarSize is held to 0 to 5. Its row does not follow indexed keys as the level row does, so
// StarSize_1 keeps 6.
INSTANTIATE_TEST_SUITE_P(
    StarSize, ClampedFloatWrite,
    ::testing::Values(FloatWrite{"StarSize", 6.0f, 5.0f}, FloatWrite{"StarSize", -1.0f, 0.0f},
                      FloatWrite{"StarSize", 2.5f, 2.5f}, FloatWrite{"StarSize", 0.1f, 0.1f},
                      // Only the exact key is bounded.
                      FloatWrite{"CameraSec_0", 6.0f, 6.0f}, FloatWrite{"StarSize_1", 6.0f, 6.0f}));

using WriteIfChanged = SaveDataStore;

// Writes of the value already stored: no commit and no log line, for every type.
TEST_F(WriteIfChanged, AnUnchangedValueCommitsNothing) {
    lib::WriteSaveData writer;
    writer.writeIntegerData("HamsterPoint", 40);
    writer.writeFloatData("CameraSec", 2.5f, 1);
    writer.writeBoolData("FeverTime", true);
    writer.writeStringData("ResumeBGMName", "bgm_game");
    // Stored as 10 under HamsterLevel_0, which the later write of 15 is compared with.
    writer.writeIntegerData("HamsterLevel", 12, 0);
    const auto commits = store().commitCount();
    // Five new values that are not zero give one commit each. This fixes the baseline for the
    // repeats below.
    ASSERT_EQ(commits, 5u);

    engine::LogCapture log;
    writer.writeIntegerData("HamsterPoint", 40);
    // The full name of the key written above as CameraSec with index 1; both forms must find the
    // same stored value.
    writer.writeFloatData("CameraSec_1", 2.5f);
    writer.writeBoolData("FeverTime", true);
    writer.writeStringData("ResumeBGMName", "bgm_game");
    // Clamped to the stored 10 before the comparison.
    writer.writeIntegerData("HamsterLevel_0", 15);
    // The index is appended to a key that already has one, giving the new key HamsterLevel_0_-1,
    // so this write does commit.
    writer.writeIntegerData("HamsterLevel_0", 3, -1);
    EXPECT_EQ(store().commitCount(), commits + 1) << "only HamsterLevel_0_-1 is new";
    EXPECT_FALSE(log.contains("HamsterPoint"));
    EXPECT_FALSE(log.contains("key:HamsterLevel_0 "));
}

// A read of an absent key already gives zero, false or an empty string, so storing one of these
// would change nothing a reader can see.
TEST_F(WriteIfChanged, TheTypesZeroLeavesAnAbsentKeyAbsent) {
    lib::WriteSaveData writer;
    writer.writeIntegerData("HamsterExp_0", 0);
    writer.writeFloatData("TotalPlayTime", 0.0f);
    writer.writeBoolData("StarOpen_1", false);
    writer.writeStringData("ResumeBGMName", "");
    EXPECT_TRUE(store().entries().empty());
    EXPECT_EQ(store().commitCount(), 0u);
    EXPECT_FALSE(read()->readBoolData("StarOpen", 1));
}

TEST_F(WriteIfChanged, AChangedIntegerIsLoggedWithTheStoredValueInVerboseModeOnly) {
    lib::WriteSaveData writer;
    engine::LogCapture log;
    writer.writeIntegerData("HamsterLevel", 7, 0);
    EXPECT_FALSE(log.contains("書き込みInteger")) << "a quiet run logs no write";
    engine::setLogVerbose(true);
    // 12 is bounded to 10, which differs from the stored 7, so the write goes through. The log
    // line must show the 10 that was stored, not the 12 that was asked for.
    writer.writeIntegerData("HamsterLevel", 12, 0);
    // Switched off by the test itself, because TearDown resets only the quiet setting and verbose
    // mode would carry over into later tests.
    engine::setLogVerbose(false);
    EXPECT_TRUE(log.contains("書き込みInteger key:HamsterLevel_0 data:10"));
    EXPECT_EQ(store().getInt("HamsterLevel_0"), 10);
}

// NaN is unequal even to itself, so a plain comparison with the stored value would see a change on
// every write and commit each time.
TEST_F(WriteIfChanged, RepeatedNaNDoesNotCommitEveryTime) {
    lib::WriteSaveData writer;
    writer.writeFloatData("CameraSec_0", std::nanf(""));
    const auto commits = store().commitCount();
    writer.writeFloatData("CameraSec_0", std::nanf(""));
    EXPECT_EQ(store().commitCount(), commits);
}

using IndexedKeys = SaveDataStore;

// Writes with separate indices and reads mostly by the full key, so a change in how the parts are
// joined would break access to saves that already exist.
TEST_F(IndexedKeys, IndexedAndMultiIndexFormsNameTheStoredKey) {
    lib::WriteSaveData writer;
    writer.writeIntegerData(DataKey::DATAKEY_INT_MULTI_LEVEL_HAMSTER, 4, 4);
    writer.writeBoolData(DataKey::DATAKEY_BOOL_MULTI_OPEN_STAR, true, 30);
    writer.writeStringData("Name", "x", -2);
    // The argument after the value is the number of indices that follow: 2 takes 3 and -1 and
    // gives Food_3_-1. A negative index keeps its sign in the key.
    writer.writeIntegerMultiData("Food", 7, 2, 3, -1);
    writer.writeFloatMultiData("Grid", 1.5f, 3, 0, 1, 2);
    writer.writeBoolMultiData("Seen", true, 1, 12);
    // Level bounds follow the base key into multi-index keys too.
    writer.writeIntegerMultiData("HamsterLevel", 99, 2, 1, 1);

    EXPECT_EQ(read()->readIntegerData("HamsterLevel", 4), 4);
    EXPECT_EQ(read()->readIntegerData("HamsterLevel_4"), 4);
    EXPECT_TRUE(read()->readBoolData("StarOpen", 30));
    EXPECT_TRUE(read()->readBoolData("StarOpen_30"));
    EXPECT_EQ(read()->readStringData("Name", -2), "x");
    EXPECT_EQ(read()->readIntegerData("Food_3_-1"), 7);
    EXPECT_EQ(read()->readFloatData("Grid_0_1_2"), 1.5f);
    EXPECT_TRUE(read()->readBoolData("Seen_12"));
    EXPECT_EQ(read()->readIntegerData("HamsterLevel_1_1"), 10);
}

// Without an index no key is formed, not even the bare Food. The values are not zero, so the empty
// store cannot be put down to the rule about absent keys.
TEST_F(IndexedKeys, ACountOfZeroOrLessWritesNothing) {
    lib::WriteSaveData writer;
    writer.writeIntegerMultiData("Food", 7, 0);
    writer.writeFloatMultiData("Food", 7.0f, -1, 3);
    writer.writeBoolMultiData("Food", true, 0);
    EXPECT_TRUE(store().entries().empty());
}

// Each read returns the zero of its type for a missing key and must leave the store as empty as it
// was.
TEST_F(IndexedKeys, ReadingNeverCreatesAKey) {
    EXPECT_EQ(read()->readIntegerData("HamsterLevel", 4), 0);
    EXPECT_EQ(read()->readFloatData("CameraSec", 0), 0.0f);
    EXPECT_FALSE(read()->readBoolData("StarOpen", 30));
    EXPECT_EQ(read()->readStringData("ResumeBGMName"), "");
    EXPECT_TRUE(store().entries().empty());
}

// The row takes its upper bound first, then its lower one: 12 becomes 10, 0 becomes 1 and 4
// passes. OpenCameraNum does not contain the row's key, so isLimit returns INIT_VALUE as its sign
// for no match, not the 4 it was given.
TEST(WriteLimitData, RowsApplyByContainedKeyAndSayWhenTheyDoNot) {
    data::WriteLimitData limits;
    const auto row = limits.packSturct("HamsterLevel", 10, 1);
    EXPECT_EQ(limits.isLimit("HamsterLevel_2", row, 12.0f), 10.0f);
    EXPECT_EQ(limits.isLimit("HamsterLevel_2", row, 0.0f), 1.0f);
    EXPECT_EQ(limits.isLimit("HamsterLevel_2", row, 4.0f), 4.0f);
    EXPECT_EQ(limits.isLimit("OpenCameraNum", row, 4.0f), data::CommonConstData::INIT_VALUE);
}

// clampByRow returns an optional, so a bound of -999 stays distinct from a row that does not
// apply. With bounds of -999 to 0, -5000 becomes -999, while the key Other gives no value at all.
TEST(WriteLimitData, ABoundOfMinus999IsNotMistakenForNoRow) {
    const data::WriteLimitData::LIMITDATA row{"Offset", 0, -999};
    EXPECT_EQ(data::WriteLimitData::clampByRow("Offset_1", row, -5000), -999);
    EXPECT_FALSE(data::WriteLimitData::clampByRow("Other", row, -5000).has_value());
}

// Every string contains the empty string, so matching by contained key alone would apply this row
// to all keys and cut 500 down to 10.
TEST(WriteLimitData, AnEmptyRowKeyBoundsNothing) {
    const data::WriteLimitData::LIMITDATA row{"", 10, 1};
    EXPECT_FALSE(data::WriteLimitData::clampByRow("HamsterPoint", row, 500).has_value());
    EXPECT_EQ(data::WriteLimitData().isLimit("HamsterPoint", row, 500.0f),
              data::CommonConstData::INIT_VALUE);
}

} // namespace
