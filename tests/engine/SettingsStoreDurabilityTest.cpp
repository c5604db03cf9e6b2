#include "engine/SettingsStore.h"

#include "SettingsStoreScratch.h"
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;

// What the writer stores under key i in a round: the four types in turn, all different from the
// previous round's value except some bools, which then commit nothing but must still read right.
std::string keyOf(int i) {
    return "k" + std::to_string(i);
}

void writeExpected(SettingsStore& s, int round, int i) {
    switch (i % 4) {
    case 0:
        s.setInt(keyOf(i), round * 1000003 + i);
        break;
    case 1:
        s.setFloat(keyOf(i), static_cast<float>(round) + static_cast<float>(i) / 8.0f);
        break;
    case 2:
        s.setBool(keyOf(i), (round + i / 4) % 3 == 0);
        break;
    default:
        s.setString(keyOf(i), "round " + std::to_string(round) + " key " + std::to_string(i));
    }
}

void expectWritten(const SettingsStore& s, int round, int i) {
    switch (i % 4) {
    case 0:
        EXPECT_EQ(s.getInt(keyOf(i)), round * 1000003 + i) << keyOf(i) << " round " << round;
        break;
    case 1:
        EXPECT_EQ(s.getFloat(keyOf(i)), static_cast<float>(round) + static_cast<float>(i) / 8.0f)
            << keyOf(i) << " round " << round;
        break;
    case 2:
        EXPECT_EQ(s.getBool(keyOf(i)), (round + i / 4) % 3 == 0) << keyOf(i) << " round " << round;
        break;
    default:
        EXPECT_EQ(s.getString(keyOf(i)),
                  "round " + std::to_string(round) + " key " + std::to_string(i))
            << keyOf(i) << " round " << round;
    }
}

// Sets made between two commits, as a frame of the game makes them; varied so that kills land
// after groups of every size.
int groupSize(int group) {
    return 1 + group % 7;
}

// The first index and the end of the group that holds index i.
std::pair<int, int> groupAround(int i) {
    int begin = 0;
    for (int group = 0;; ++group) {
        const int end = begin + groupSize(group);
        if (i < end) {
            return {begin, end};
        }
        begin = end;
    }
}

// Whether key i holds this round's value; meaningful for the ints, floats and strings, which
// differ from every other round's.
bool writtenThisRound(const SettingsStore& s, int round, int i) {
    switch (i % 4) {
    case 0:
        return s.getInt(keyOf(i)) == round * 1000003 + i;
    case 1:
        return s.getFloat(keyOf(i)) == static_cast<float>(round) + static_cast<float>(i) / 8.0f;
    case 2:
        return s.getBool(keyOf(i)) == ((round + i / 4) % 3 == 0);
    default:
        return s.getString(keyOf(i)) ==
               "round " + std::to_string(round) + " key " + std::to_string(i);
    }
}

// The child: writes key after key in groups, commits each group as the end of a frame does, and
// reports each index of a group once its commit has returned.
[[noreturn]] void runWriter(const std::string& path, int round, int ackFd) {
    SettingsStore s;
    if (!s.open(path)) {
        _exit(3);
    }
    int i = 0;
    for (int group = 0; i < 1000000; ++group) {
        const int first = i;
        for (int n = 0; n < groupSize(group); ++n, ++i) {
            writeExpected(s, round, i);
        }
        if (!s.commit()) {
            _exit(5);
        }
        for (int acked = first; acked < i; ++acked) {
            if (write(ackFd, &acked, sizeof acked) != static_cast<ssize_t>(sizeof acked)) {
                _exit(4);
            }
        }
    }
    _exit(0);
}

// Reads acknowledged indices until the pipe is closed; each must follow the one before.
int drainAcks(int fd, int acked) {
    int index = 0;
    ssize_t n = 0;
    while ((n = read(fd, &index, sizeof index)) == static_cast<ssize_t>(sizeof index)) {
        EXPECT_EQ(index, acked);
        acked = index + 1;
    }
    EXPECT_EQ(n, 0) << "short read from the writer";
    return acked;
}

bool fileIntegrityOk(const std::string& path) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            ok = text != nullptr && std::string(reinterpret_cast<const char*>(text)) == "ok" &&
                 sqlite3_step(statement) == SQLITE_DONE;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return ok;
}

class SettingsStoreDurabilityTest : public SettingsStoreScratch {};

TEST_F(SettingsStoreDurabilityTest, KillDuringWritesLosesNoCommittedWrite) {
    const std::string path = file("settings.sqlite");
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    int totalAcked = 0;
    for (int round = 1; round <= 12; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            runWriter(path, round, fds[1]);
        }
        close(fds[1]);
        int acked = 0;
        // Every other round waits for the first commit, so that kills land in the middle of the
        // writes as well as in the opening.
        if (round % 2 == 0) {
            pollfd ready{fds[0], POLLIN, 0};
            ASSERT_EQ(poll(&ready, 1, 10000), 1) << "the writer acknowledged nothing";
            int index = -1;
            ASSERT_EQ(read(fds[0], &index, sizeof index), static_cast<ssize_t>(sizeof index));
            ASSERT_EQ(index, 0);
            acked = 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer ended by itself, status " << status;
        acked = drainAcks(fds[0], acked);
        close(fds[0]);
        totalAcked += acked;

        // The file as the kill left it, log included, is sound. A kill before the first
        // writer made the file leaves none, which is sound too (the store makes it on open).
        if (fs::exists(path)) {
            EXPECT_TRUE(fileIntegrityOk(path)) << "round " << round;
        } else {
            EXPECT_EQ(round, 1) << "a later round's file went missing";
            EXPECT_EQ(acked, 0);
        }
        engine::LogCapture capture;
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
        for (int i = 0; i < acked; ++i) {
            expectWritten(s, round, i);
        }
        // A commit is all or nothing: the group holding the first index not acknowledged is
        // in the file whole or not at all (whole, too, when the kill cut its acknowledgements).
        const auto [groupBegin, groupEnd] = groupAround(acked);
        int written = 0;
        int told = 0;
        for (int i = groupBegin; i < groupEnd; ++i) {
            if (i % 4 != 2) { // a bool may equal the previous round's
                ++told;
                written += writtenThisRound(s, round, i) ? 1 : 0;
            }
        }
        EXPECT_TRUE(written == 0 || written == told)
            << written << " of " << told << " sets of one commit survived, round " << round;
        if (acked > groupBegin) {
            EXPECT_EQ(written, told) << "a group partly acknowledged was committed whole";
        }
        EXPECT_TRUE(s.integrityOk());
        EXPECT_FALSE(fs::exists(path + ".corrupt"));
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_GT(totalAcked, 6);
}

void execOrFail(sqlite3* db, const char* sql) {
    char* message = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &message), SQLITE_OK) << message;
}

// A refused commit takes nothing back: what the screens go on from stays the current value and
// goes to the file with the next commit that is taken, together with that commit's own sets.
TEST_F(SettingsStoreDurabilityTest, ARefusedCommitKeepsItsSetsAndTheNextCommitCarriesThem) {
    const std::string path = file("settings.sqlite");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("HamsterPoint", 300);
    s.setString("ResumeBGMName", "bgm_home");
    ASSERT_TRUE(s.commit());
    const std::uint64_t commits = s.commitCount();
    const std::uint64_t syncs = s.syncCount();

    // Another connection holding the write lock makes every commit of the store fail.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    execOrFail(other, "BEGIN IMMEDIATE");
    {
        engine::LogCapture capture;
        s.setInt("HamsterPoint", 450);       // a changed value
        s.setFloat("ResumeBGMName", 1.5f);   // a changed type
        s.setBool("CameraIsPopScene", true); // a new key
        s.setInt("HamsterPoint", 460);       // set twice in one frame
        EXPECT_EQ(s.getInt("HamsterPoint"), 460) << "reads see a set before its commit";
        EXPECT_FALSE(s.commit());
        EXPECT_TRUE(s.savingFails());
        EXPECT_TRUE(s.hasUncommitted());
        EXPECT_EQ(s.getInt("HamsterPoint"), 460) << "nothing is handed back from the file";
        EXPECT_EQ(s.getFloat("ResumeBGMName"), 1.5f);
        EXPECT_TRUE(s.getBool("CameraIsPopScene"));
        EXPECT_EQ(s.uncommittedKeys(),
                  (std::vector<std::string>{"CameraIsPopScene", "HamsterPoint", "ResumeBGMName"}));
        EXPECT_EQ(s.syncCount(), syncs);
        for (const char* key : {"HamsterPoint", "ResumeBGMName", "CameraIsPopScene"}) {
            EXPECT_TRUE(capture.contains(std::string("\"") + key + "\"")) << key;
        }
        // Later frames try again; the log says it once for the whole run of refusals.
        s.setInt("HamsterCatchNum", 4);
        EXPECT_FALSE(s.commit());
        EXPECT_FALSE(s.commit());
        EXPECT_EQ(capture.lines().size(), 1u);
    }
    execOrFail(other, "ROLLBACK");
    sqlite3_close(other);

    engine::LogCapture capture;
    s.setInt("HamsterPoint", 470);
    EXPECT_TRUE(s.commit());
    EXPECT_FALSE(s.savingFails());
    EXPECT_FALSE(s.hasUncommitted());
    EXPECT_TRUE(capture.contains("saved again")) << "the end of the refusals is logged once";
    EXPECT_EQ(s.commitCount(), commits + 6);
    EXPECT_EQ(s.syncCount(), syncs + 1) << "everything held went in one transaction";
    s.close();
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("HamsterPoint"), 470);
    EXPECT_EQ(s.getFloat("ResumeBGMName"), 1.5f);
    EXPECT_TRUE(s.getBool("CameraIsPopScene"));
    EXPECT_EQ(s.getInt("HamsterCatchNum"), 4);
}

// A key set and set back while commits are refused ends as the file already held it.
TEST_F(SettingsStoreDurabilityTest, AKeySetBackWhileCommitsAreRefusedNeedsNoWrite) {
    const std::string path = file("settings.sqlite");
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    s.setInt("HamsterPoint", 300);
    ASSERT_TRUE(s.commit());
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    execOrFail(other, "BEGIN IMMEDIATE");
    {
        engine::LogCapture quiet;
        s.setInt("HamsterPoint", 200);
        EXPECT_FALSE(s.commit());
        s.setInt("HamsterPoint", 300);
        EXPECT_TRUE(s.uncommittedKeys().empty());
    }
    execOrFail(other, "ROLLBACK");
    sqlite3_close(other);
    const std::uint64_t syncs = s.syncCount();
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(s.syncCount(), syncs);
    EXPECT_FALSE(s.savingFails());
}

TEST_F(SettingsStoreDurabilityTest, AStoreLockedByAnotherProgramIsLeftWhereItIs) {
    const std::string path = file("settings.sqlite");
    {
        SettingsStore s;
        ASSERT_TRUE(s.open(path));
        s.setInt("HamsterPoint", 300);
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    execOrFail(other, "PRAGMA locking_mode=EXCLUSIVE");
    execOrFail(other, "BEGIN EXCLUSIVE");
    {
        engine::LogCapture capture;
        SettingsStore s;
        EXPECT_FALSE(s.open(path));
        EXPECT_TRUE(capture.contains(path));
        EXPECT_FALSE(fs::exists(path + ".corrupt"));
        // The game carries on in memory.
        s.setInt("HamsterPoint", 5);
        EXPECT_EQ(s.getInt("HamsterPoint"), 5);
    }
    execOrFail(other, "ROLLBACK");
    sqlite3_close(other);
    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("HamsterPoint"), 300);
}

} // namespace
