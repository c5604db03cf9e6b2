/*
 * Checks that a save file has one writer at a time, first with two stores in one process, then
 * with a forked child holding the file. While the file is held, open() returns false but the saved
 * values can still be read. The lock ends when its holder closes the store or dies.
 */
#include "engine/SettingsStore.h"

#include "SettingsStoreScratch.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using engine::SettingsStore;

class SettingsStoreLockTest : public SettingsStoreScratch {};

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
