#include "engine/SettingsStore.h"

#include "SettingsStoreScratch.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::SettingsStore;

class SettingsStoreLockTest : public SettingsStoreScratch {
protected:
    // Runs `check` in a child process (another game) and gives its exit status: 0 when every
    // expectation of the child held.
    static int inAnotherProcess(const std::function<bool()>& check) {
        const pid_t child = fork();
        if (child == 0) {
            engine::LogCapture quiet;
            _exit(check() ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    }
};

// Every way to name the save reaches the same file, so every one of them finds its owner: a
// second game through a symbolic link, a hard link (which would keep a write-ahead log of its
// own) or a relative path plays on a copy of the owner's latest commit and writes nothing.
TEST_F(SettingsStoreLockTest, EveryPathToTheSaveFindsItsOwner) {
    namespace fs = std::filesystem;
    const std::string path = file("s.sqlite");
    fs::create_directory(dir_ / "other");
    struct Case {
        const char* name;
        std::function<std::string()> make;
    };
    const Case cases[] = {
        {"symbolic link",
         [&] {
             fs::create_symlink(path, dir_ / "other" / "link.sqlite");
             return (dir_ / "other" / "link.sqlite").string();
         }},
        {"hard link",
         [&] {
             fs::create_hard_link(path, dir_ / "other" / "hard.sqlite");
             return (dir_ / "other" / "hard.sqlite").string();
         }},
        {"relative path", [&] { return std::string("../s.sqlite"); }},
        {"path through a dot-dot", [&] { return (dir_ / "other" / ".." / "s.sqlite").string(); }},
    };
    SettingsStore owner;
    ASSERT_TRUE(owner.open(path));
    owner.setInt("HamsterPoint", 5000);
    ASSERT_TRUE(owner.commit());
    const std::string cwd = fs::current_path().string();
    fs::current_path(dir_ / "other");
    int point = 5000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string other = c.make();
        // A commit still in the owner's log, not yet in the main file.
        owner.setInt("HamsterPoint", ++point);
        ASSERT_TRUE(owner.commit());
        const auto secondGame = [&other, point] {
            SettingsStore second;
            bool ok = !second.open(other);
            ok = ok && second.copyReason() == SettingsStore::CopyReason::InUse;
            ok = ok && second.getInt("HamsterPoint") == point;
            second.setInt("HamsterPoint", 1);
            second.close();
            return ok;
        };
        EXPECT_EQ(inAnotherProcess(secondGame), 0) << "another process";
        {
            engine::LogCapture capture;
            EXPECT_TRUE(secondGame()) << "another store of this process";
        }
        EXPECT_EQ(owner.getInt("HamsterPoint"), point);
    }
    fs::current_path(cwd);
    owner.close();
    ASSERT_TRUE(owner.open(path));
    EXPECT_EQ(owner.getInt("HamsterPoint"), point) << "no second game wrote";
    EXPECT_TRUE(owner.integrityOk());
}

// The second store of a process closing its copy must not let go of the owner's lock (nor of
// SQLite's own locks on the file).
TEST_F(SettingsStoreLockTest, ASecondStoreClosingLeavesTheOwnerHoldingTheSave) {
    const std::string path = file("s.sqlite");
    SettingsStore owner;
    ASSERT_TRUE(owner.open(path));
    owner.setInt("HamsterPoint", 10);
    ASSERT_TRUE(owner.commit());
    {
        engine::LogCapture quiet;
        SettingsStore second;
        EXPECT_FALSE(second.open(path));
    }
    EXPECT_EQ(inAnotherProcess([&path] {
                  SettingsStore third;
                  return !third.open(path) && third.getInt("HamsterPoint") == 10;
              }),
              0);
    owner.setInt("HamsterPoint", 11);
    EXPECT_TRUE(owner.commit());
}

// What used to be the lock file beside the save no longer matters: a directory in its place
// neither stops the first game nor lets a second one in.
TEST_F(SettingsStoreLockTest, ADirectoryWhereTheOldLockFileWasChangesNothing) {
    const std::string path = file("s.sqlite");
    std::filesystem::create_directory(path + ".lock");
    SettingsStore owner;
    ASSERT_TRUE(owner.open(path));
    owner.setInt("HamsterPoint", 10);
    ASSERT_TRUE(owner.commit());
    EXPECT_EQ(inAnotherProcess([&path] {
                  SettingsStore second;
                  return !second.open(path) &&
                         second.copyReason() == SettingsStore::CopyReason::InUse;
              }),
              0);
}

// A save that cannot even be opened to lock it is not written either: the game plays on a copy
// (here an empty one, since it cannot be read) and says why.
TEST_F(SettingsStoreLockTest, ASaveThatCannotBeLockedIsPlayedOnACopyWithTheReason) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to make a save another user cannot open";
    }
    const std::string path = file("s.sqlite");
    {
        SettingsStore owner;
        ASSERT_TRUE(owner.open(path));
        owner.setInt("HamsterPoint", 10);
    }
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    EXPECT_EQ(inAnotherProcess([&path] {
                  if (setgid(65534) != 0 || setuid(65534) != 0) {
                      return false;
                  }
                  engine::LogCapture capture;
                  SettingsStore s;
                  bool ok = !s.open(path);
                  ok = ok && s.copyReason() == SettingsStore::CopyReason::NoPermission;
                  ok = ok && s.copyDetail().find("Permission denied") != std::string::npos;
                  ok = ok && capture.contains("cannot be locked");
                  s.setInt("HamsterPoint", 1);
                  s.close();
                  return ok;
              }),
              0);
    SettingsStore again;
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.getInt("HamsterPoint"), 10);
}

// Two games started on one save each wrote what they held in memory over the other's catches.
TEST_F(SettingsStoreLockTest, ASecondOpenerPlaysOnACopyAndWritesNothing) {
    const std::string path = file("settings.sqlite");
    SettingsStore first;
    ASSERT_TRUE(first.open(path));
    first.setInt("HamsterCatchNum", 8);
    // The second store can load the 8 only once it is committed to the file.
    ASSERT_TRUE(first.commit());

    engine::LogCapture capture;
    SettingsStore second;
    EXPECT_FALSE(second.open(path));
    EXPECT_EQ(second.getInt("HamsterCatchNum"), 8);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find("in use by process " + std::to_string(getpid())),
              std::string::npos)
        << capture.lines()[0];
    // The 9 stays in the second store's memory; the 16 read at the end must come from the first.
    second.setInt("HamsterCatchNum", 9);
    second.close();

    first.setInt("HamsterCatchNum", 16);
    first.close();
    ASSERT_TRUE(first.open(path));
    EXPECT_EQ(first.getInt("HamsterCatchNum"), 16);
}

TEST_F(SettingsStoreLockTest, TheLockGoesWithAKilledProcess) {
    const std::string path = file("settings.sqlite");
    // The child sends one byte after its commit, so the parent's read blocks until the lock is
    // held and 5000 is saved.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SettingsStore s;
        s.open(path);
        s.setInt("HamsterPoint", 5000);
        s.commit();
        const char go = 1;
        (void)!write(ready[1], &go, 1);
        // Keeps the store open until SIGKILL, so no destructor or close() runs to release the
        // lock.
        pause();
        _exit(0);
    }
    char go = 0;
    ASSERT_EQ(read(ready[0], &go, 1), 1);
    {
        SettingsStore s;
        EXPECT_FALSE(s.open(path)) << "the save is held by the child";
        EXPECT_EQ(s.getInt("HamsterPoint"), 5000);
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    close(ready[1]);

    SettingsStore s;
    ASSERT_TRUE(s.open(path));
    EXPECT_EQ(s.getInt("HamsterPoint"), 5000);
    s.setInt("HamsterPoint", 5100);
    EXPECT_EQ(s.getInt("HamsterPoint"), 5100);
}

} // namespace
