/*
 * Writes 64-bit integers through WriteSaveData and reads them back through SingletonReadSaveData,
 * over the in-memory store that SaveDataStore empties for each test. The parameterised test covers
 * single values and their limits. The other two check how wide and plain int access mix, and which
 * writes commit and log.
 */
#include "lib/SaveDataStore.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/WriteSaveData.h"

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>

namespace {

using Type = engine::SettingsStore::Type;

lib::SingletonReadSaveData* stored() {
    return lib::SingletonReadSaveData::getInstance();
}

// 2100-01-01T00:00:00 UTC: a second no 32-bit int holds.
constexpr std::int64_t k2100 = 4102444800;

// The expected result stands apart from the written value because keys with a limit row store the
// bound: 4102444800 for "HamsterLevel_1" becomes 10.
struct WideWrite {
    std::string key;
    std::int64_t value;
    std::int64_t stored;
};

// Found by gtest through argument-dependent lookup; without it a failing case would be shown as
// raw bytes.
void PrintTo(const WideWrite& c, std::ostream* os) {
    *os << c.key << " <- " << c.value;
}

class WideIntegerStore : public SaveDataStore {};

class WideIntegerWrite : public SaveDataStore, public ::testing::WithParamInterface<WideWrite> {};

TEST_P(WideIntegerWrite, StoresTheWholeValueUnderTheLimitRowsAsAnInt) {
    const WideWrite& c = GetParam();
    lib::WriteSaveData writer;
    writer.writeInteger64Data(c.key, c.value);
    EXPECT_EQ(stored()->readInteger64Data(c.key), c.stored);
    ASSERT_TRUE(entry(c.key).has_value());
    // A wide value gets no type of its own, so both read functions work on the same kind of row.
    EXPECT_EQ(entry(c.key)->type, Type::Int);
    EXPECT_STREQ(engine::SettingsStore::typeName(entry(c.key)->type), "int");
}

INSTANTIATE_TEST_SUITE_P(
    Values, WideIntegerWrite,
    ::testing::Values(WideWrite{"PauseTime", k2100, k2100},
                      WideWrite{"PauseTime", 253402300799, 253402300799}, // 9999-12-31T23:59:59
                      WideWrite{"FeverStartTime", -999, -999},
                      WideWrite{"PauseTime", INT64_MIN, INT64_MIN},
                      // The level and unlocked-kind rows bound wide values as they bound ints.
                      WideWrite{"HamsterLevel_1", k2100, 10},
                      WideWrite{"HamsterLevel_1", -k2100, 1}, WideWrite{"HamsterOpenNum", 3, 3}));

TEST_F(WideIntegerStore, AWideValueReadAsAnIntSaturatesAndAnIntReadsBackWhole) {
    lib::WriteSaveData writer;
    writer.writeInteger64Data("PauseTime", k2100);
    // The narrow read stops at INT_MAX; plain truncation to 32 bits would give an unrelated
    // number.
    EXPECT_EQ(stored()->readIntegerData("PauseTime"), INT_MAX);
    // As an earlier build stored it.
    writer.writeIntegerData("FeverStartTime", 1748773808);
    EXPECT_EQ(stored()->readInteger64Data("FeverStartTime"), 1748773808);
    // The third argument is an index that becomes part of the key, which is why the row is also
    // found as "CameraInHamster_2".
    writer.writeInteger64Data("CameraInHamster", -999, 2);
    EXPECT_EQ(stored()->readInteger64Data("CameraInHamster", 2), -999);
    EXPECT_EQ(stored()->readIntegerData("CameraInHamster_2"), -999);
}

TEST_F(WideIntegerStore, AnUnchangedWideValueCommitsAndLogsNothing) {
    lib::WriteSaveData writer;
    writer.writeInteger64Data("PauseTime", 0);
    EXPECT_TRUE(store().entries().empty()) << "the type's zero leaves an absent key absent";
    {
        engine::LogCapture log;
        writer.writeInteger64Data("PauseTime", k2100);
        EXPECT_TRUE(log.contains("書き込みInteger key:PauseTime data:4102444800"));
    }
    const auto commits = store().commitCount();
    // A new capture, started after the first write, so the "PauseTime" line logged there cannot be
    // found here.
    engine::LogCapture log;
    writer.writeInteger64Data("PauseTime", k2100);
    writer.writeInteger64Data("HamsterLevel_0", 1);
    // Stored as 10, the upper bound, which makes the second commit after the 1 above.
    writer.writeInteger64Data("HamsterLevel_0", k2100);
    EXPECT_EQ(store().commitCount(), commits + 2) << "only the new and the changed level";
    EXPECT_FALSE(log.contains("PauseTime"));
    // Written 10 once (clamped); the second write of the same bound is no change.
    writer.writeInteger64Data("HamsterLevel_0", 99);
    EXPECT_EQ(store().commitCount(), commits + 2);
}

} // namespace
