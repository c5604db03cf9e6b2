/*
 * Opens the settings store on files it cannot use and checks that the damaged file or directory is
 * moved to a .corrupt name beside it while the store starts again empty. One parameterized test
 * runs the same scenario over several kinds of damage, each made by a function that gets only the
 * path. The tests after it cover a .corrupt name that is already taken, a write-ahead log lying
 * beside the damaged file, and single unreadable rows, which do not condemn the file. Damage is
 * done while no store has the file open, and the store is then opened on the result.
 */
#include "engine/SettingsStore.h"

#include "SettingsStoreScratch.h"
#include "engine/Log.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using hamcam::test::fileBytes;

namespace fs = std::filesystem;
using engine::SettingsStore;

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// when the function returns. Any earlier content is replaced, not overwritten in part.
void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The generator's sequence is fixed by the standard, so the same size and seed give the same bytes
// each time. Tests rely on this and call it again to get the expected content.
std::string noise(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        c = static_cast<char>(rng());
    }
    return bytes;
}

// A healthy store of several pages, closed so that everything sits in the main file.
void writeHealthyStore(const std::string& path) {
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    // The values alone make 300 * 200 = 60,000 bytes, well above the 12,288 that the overwritten
    // page case asks for.
    for (int i = 0; i < 300; ++i) {
        s.setString("golden_food_" + std::to_string(i),
                    std::string(200, static_cast<char>('a' + i % 26)));
    }
}

// A failed ASSERT returns from this helper only. The caller runs on, with the test marked as
// failed.
void execOrFail(sqlite3* db, const char* sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
}

// One kind of damage. make must leave something at the path, because the test reads it back before
// opening the store.
struct Damage {
    const char* name;
    std::function<void(const std::string& path)> make;
};

// Names the case in test lists by the damage done.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name;
}

class SettingsStoreRecoveryTest : public SettingsStoreScratch,
                                  public ::testing::WithParamInterface<Damage> {};

TEST_P(SettingsStoreRecoveryTest, UnusableFileIsMovedAsideAndTheStoreStartsFromDefaults) {
    const std::string path = file("settings.sqlite");
    const std::string aside = path + ".corrupt";
    GetParam().make(path);
    // Taken before the open, since afterwards the path holds the fresh store. A directory has no
    // bytes to compare and is recognised later by the note inside it.
    const bool wasDirectory = fs::is_directory(path);
    const std::string original = wasDirectory ? std::string() : fileBytes(path);

    engine::LogCapture capture;
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.path(), path);
    EXPECT_TRUE(s.entries().empty());
    EXPECT_EQ(s.getString("golden_food_0"), "");

    ASSERT_EQ(capture.lines().size(), 1u);
    const std::string& line = capture.lines()[0];
    // The space matters: the aside name begins with the path, so a search for the bare path would
    // be satisfied by the aside name alone.
    EXPECT_NE(line.find(path + " "), std::string::npos) << line;
    EXPECT_NE(line.find(aside), std::string::npos) << line;
    // The damaged file is kept, untouched, for a later look.
    ASSERT_TRUE(fs::exists(aside));
    if (wasDirectory) {
        EXPECT_TRUE(fs::exists(fs::path(aside) / "note.txt"));
    } else {
        EXPECT_TRUE(fileBytes(aside) == original) << "the moved file differs from the damaged one";
    }

    // The second round shows that the fresh file is a lasting store: the value survives a reopen,
    // nothing is logged and no second file is moved aside.
    s.setInt("HamsterOpenNum", 2);
    s.close();
    capture.clear();
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("HamsterOpenNum"), 2);
    EXPECT_TRUE(s.integrityOk());
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(fs::exists(aside + ".1"));
}

INSTANTIATE_TEST_SUITE_P(
    Damages, SettingsStoreRecoveryTest,
    ::testing::Values(
        Damage{"Noise", [](const std::string& path) { writeBytes(path, noise(8192, 7)); }},
        Damage{"Text", [](const std::string& path) { writeBytes(path, "HamsterPoint=100\n"); }},
        Damage{"CutInsideTheHeader",
               [](const std::string& path) {
                   writeHealthyStore(path);
                   // An SQLite header takes 100 bytes, so 60 leave it incomplete.
                   fs::resize_file(path, 60);
               }},
        Damage{"CutInHalf",
               [](const std::string& path) {
                   writeHealthyStore(path);
                   // The header survives here, but pages that belong to the database are gone.
                   fs::resize_file(path, fs::file_size(path) / 2);
               }},
        Damage{"OverwrittenPage",
               [](const std::string& path) {
                   writeHealthyStore(path);
                   std::string bytes = fileBytes(path);
                   ASSERT_GT(bytes.size(), 3 * 4096u);
                   const std::string junk = noise(4096, 11);
                   // Replaces bytes 8192 to 12287 and keeps the file's length. The start of the
                   // file stays valid, so a look at the header alone would not find the damage.
                   bytes.replace(2 * 4096, 4096, junk);
                   writeBytes(path, bytes);
               }},
        Damage{"Directory",
               [](const std::string& path) {
                   fs::create_directory(path);
                   writeBytes(path + "/note.txt", "not a store");
               }},
        Damage{"DatabaseOfAnotherKind", [](const std::string& path) {
                   sqlite3* db = nullptr;
                   ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
                   // A sound SQLite file whose settings table lacks the key, type and value
                   // columns, so only its layout is unusable.
                   execOrFail(db, "CREATE TABLE settings (id INTEGER PRIMARY KEY, data BLOB)");
                   execOrFail(db, "INSERT INTO settings (data) VALUES (x'0102')");
                   sqlite3_close(db);
               }}));

class SettingsStoreMoveAsideTest : public SettingsStoreScratch {};

TEST_F(SettingsStoreMoveAsideTest, AnEarlierDamagedFileIsNotOverwritten) {
    const std::string path = file("settings.sqlite");
    writeBytes(path + ".corrupt", "first");
    writeBytes(path, noise(4096, 1));
    engine::LogCapture capture;
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(fileBytes(path + ".corrupt"), "first");
    // With .corrupt taken, the next name gets a number. Both damaged files must survive with their
    // own content.
    EXPECT_TRUE(fileBytes(path + ".corrupt.1") == noise(4096, 1));
    EXPECT_TRUE(capture.contains(path + ".corrupt.1"));
}

TEST_F(SettingsStoreMoveAsideTest, TheDamagedFilesLogGoesWithItAndDoesNotReplayIntoTheFreshStore) {
    const std::string path = file("settings.sqlite");
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        for (int i = 0; i < 30; ++i) {
            s.setInt("StarOpen_" + std::to_string(i), i);
        }
    }
    // An update in place touches the table's page only, so the log holds no header page that
    // could stand in for the damaged one.
    std::string log;
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("StarOpen_7", 70);
        ASSERT_TRUE(s.commit());
        // Read while the store is still open, because SQLite normally removes the log when the
        // last connection closes.
        log = fileBytes(path + "-wal");
        ASSERT_FALSE(log.empty());
    }
    // The store is closed by now, so this pairs a ruined main file with a log that holds a real
    // commit.
    writeBytes(path, noise(4096, 3));
    writeBytes(path + "-wal", log);

    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    // StarOpen_7 = 70 is in the log, so an empty store shows that the log was not applied.
    EXPECT_TRUE(s.entries().empty());
    EXPECT_TRUE(s.integrityOk());
    EXPECT_TRUE(fileBytes(path + ".corrupt") == noise(4096, 3)) << "the damaged file was changed";
    EXPECT_TRUE(fileBytes(path + ".corrupt-wal") == log) << "the log was not moved with its file";
    // The fresh store's own table is intact after a set and a reopen.
    s.setInt("StarOpen_1", 1);
    s.close();
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.entries().size(), 1u);
    EXPECT_TRUE(s.integrityOk());
}

TEST_F(SettingsStoreMoveAsideTest, RowsOfAnUnknownTypeAreLeftInTheFileButNotRead) {
    const std::string path = file("settings.sqlite");
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("HamsterPoint", 5);
        s.setInt("HamsterExp_0", 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Plain SQL gets past the store's own setters, which is how the rows come to have types it
    // does not read.
    execOrFail(db, "UPDATE settings SET type = 'double' WHERE key = 'HamsterExp_0'");
    execOrFail(db, "INSERT INTO settings (key, type, value) VALUES ('StarSize', 'float', 'big')");
    sqlite3_close(db);

    engine::LogCapture capture;
    SettingsStore s;
    // The open still succeeds: unreadable rows are logged by key and skipped, while HamsterPoint
    // loads as usual.
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("HamsterPoint"), 5);
    EXPECT_FALSE(s.has("HamsterExp_0"));
    EXPECT_FALSE(s.has("StarSize"));
    EXPECT_TRUE(capture.contains("HamsterExp_0"));
    EXPECT_TRUE(capture.contains("StarSize"));
    EXPECT_FALSE(fs::exists(path + ".corrupt"));
    // A set replaces the unreadable row.
    s.setFloat("StarSize", 0.1f);
    s.close();
    ASSERT_TRUE(s.open(path));
    // Exact comparison is intended: the stored form has to give back the very same float.
    EXPECT_EQ(s.getFloat("StarSize"), 0.1f);
}

} // namespace
