#include "engine/SettingsStore.h"

#include "SettingsStoreScratch.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::SettingsStore;

class SettingsStoreTransactionTest : public SettingsStoreScratch {};

// A group's sets reach the file together: a process killed after some of them (and before the
// commit) leaves the file as it was, while a committed group survives the same kill.
TEST_F(SettingsStoreTransactionTest, AKillInsideAGroupKeepsNoneOfItsSets) {
    const std::string path = file("settings.sqlite");
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("HamsterPoint", 100);
        s.setBool("StarOpen_4", false);
    }
    for (bool commit : {false, true}) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            engine::setLogQuiet(true);
            SettingsStore s;
            if (!s.open(path)) {
                _exit(3);
            }
            s.beginTransaction();
            s.setInt("HamsterPoint", 151);
            s.setBool("StarOpen_4", true);
            s.setInt("StarGrowNow", -999);
            // Reads see the group at once.
            if (s.getInt("HamsterPoint") != 151 || !s.getBool("StarOpen_4")) {
                _exit(4);
            }
            if (commit && !s.commitTransaction()) {
                _exit(5);
            }
            _exit(0); // no close, no destructor: as if killed
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0);

        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        EXPECT_EQ(s.getInt("HamsterPoint"), commit ? 151 : 100) << "commit " << commit;
        EXPECT_EQ(s.getBool("StarOpen_4"), commit) << "commit " << commit;
        EXPECT_EQ(s.has("StarGrowNow"), commit) << "commit " << commit;
    }
}

// A begin inside a group joins it: nothing is written until the outermost commit.
TEST_F(SettingsStoreTransactionTest, ANestedGroupWritesAtTheOutermostCommit) {
    const std::string path = file("settings.sqlite");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    const std::uint64_t before = s.commitCount();
    s.beginTransaction();
    s.setInt("OpenCameraNum", 3);
    s.beginTransaction();
    s.setInt("HamsterPoint", 149);
    EXPECT_TRUE(s.commitTransaction());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // What a second reader of the file sees of the group.
    auto rowsOnFile = [other] {
        sqlite3_stmt* keys = nullptr;
        int found = -1;
        if (sqlite3_prepare_v2(other,
                               "SELECT count(*) FROM settings WHERE key IN "
                               "('OpenCameraNum','HamsterPoint')",
                               -1, &keys, nullptr) == SQLITE_OK &&
            sqlite3_step(keys) == SQLITE_ROW) {
            found = sqlite3_column_int(keys, 0);
        }
        sqlite3_finalize(keys);
        return found;
    };
    EXPECT_EQ(rowsOnFile(), 0);
    EXPECT_TRUE(s.commitTransaction());
    EXPECT_EQ(rowsOnFile(), 2);
    sqlite3_close(other);
    EXPECT_EQ(s.commitCount(), before + 2);
}

// A group whose commit is refused stays whole in play and reaches the file in one piece with a
// later commit, never half of it.
TEST_F(SettingsStoreTransactionTest, ARefusedGroupStaysWholeAndALaterCommitCarriesIt) {
    const std::string path = file("settings.sqlite");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("HamsterPoint", 300);
    ASSERT_TRUE(s.commit());

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        engine::LogCapture capture;
        s.beginTransaction();
        s.setInt("HamsterPoint", 351);
        s.setBool("StarOpen_7", true);
        EXPECT_FALSE(s.commitTransaction());
        EXPECT_EQ(s.getInt("HamsterPoint"), 351);
        EXPECT_TRUE(s.getBool("StarOpen_7"));
        EXPECT_TRUE(capture.contains("could not save")) << "the refusal is logged";
    }
    // The file still holds the state before the group, whole.
    {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(other,
                                     "SELECT count(*) FROM settings WHERE key = 'StarOpen_7'", -1,
                                     &statement, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(statement, 0), 0);
        sqlite3_finalize(statement);
    }
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);

    // The next frame's commit carries the group with its own set.
    s.setInt("HamsterCatchNum", 2);
    EXPECT_TRUE(s.commit());
    s.close();
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("HamsterPoint"), 351);
    EXPECT_TRUE(s.getBool("StarOpen_7"));
    EXPECT_EQ(s.getInt("HamsterCatchNum"), 2);
}

} // namespace
