#include "engine/SettingsStore.h"

#include "SettingsStoreScratch.h"
#include "engine/Log.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using hamcam::test::fileBytes;

namespace fs = std::filesystem;
using engine::SettingsStore;

// A small file system of its own, so that the test can fill it or make it read-only without
// touching anything else. Needs root (mount); the tests skip with the reason otherwise.
class SettingsStoreUnavailableTest : public SettingsStoreScratch {
protected:
    void SetUp() override {
        SettingsStoreScratch::SetUp();
        if (geteuid() != 0) {
            GTEST_SKIP() << "needs root to mount a small tmpfs for the store";
        }
        mountPoint_ = dir_ / "fs";
        fs::create_directory(mountPoint_);
        if (mount("tmpfs", mountPoint_.c_str(), "tmpfs", 0, "size=512k") != 0) {
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        }
        mounted_ = true;
        path_ = (mountPoint_ / "settings.sqlite").string();
        // A player with progress, closed so that everything sits in the main file.
        SettingsStore s;
        ASSERT_TRUE(s.open(path_));
        s.setInt("HamsterPoint", 5000);
        s.setString("golden_food_0_appear", "true");
        s.close();
        original_ = fileBytes(path_);
    }
    void TearDown() override {
        if (mounted_) {
            umount(mountPoint_.c_str());
        }
        SettingsStoreScratch::TearDown();
    }

    // Writes until the file system refuses.
    void fillDisk() {
        std::ofstream filler(mountPoint_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    void freeDisk() { fs::remove(mountPoint_ / "filler"); }
    bool remount(unsigned long flags) {
        return mount("tmpfs", mountPoint_.c_str(), "tmpfs", MS_REMOUNT | flags, "size=512k") == 0;
    }

    // What every temporary failure must leave: the progress readable now, the file in place and
    // unchanged, nothing moved aside, and the real file back once the failure has passed.
    void expectProgressKept(SettingsStore& s, const engine::LogCapture& capture) {
        EXPECT_EQ(s.getInt("HamsterPoint"), 5000);
        EXPECT_TRUE(s.getBool("golden_food_0_appear"));
        EXPECT_TRUE(s.path().empty()) << "a store that cannot be written must not claim a file";
        EXPECT_TRUE(fs::exists(path_));
        EXPECT_FALSE(fs::exists(path_ + ".corrupt"));
        EXPECT_TRUE(fileBytes(path_) == original_) << "the player's file was changed";
        ASSERT_EQ(capture.lines().size(), 1u);
        EXPECT_NE(capture.lines()[0].find(path_), std::string::npos) << capture.lines()[0];
        // Play goes on in memory.
        s.setInt("HamsterPoint", 5100);
        EXPECT_EQ(s.getInt("HamsterPoint"), 5100);
    }
    void expectRealFileBack() {
        SettingsStore again;
        ASSERT_TRUE(again.open(path_));
        EXPECT_EQ(again.getInt("HamsterPoint"), 5000);
        again.setInt("HamsterPoint", 5200);
        again.close();
        ASSERT_TRUE(again.open(path_));
        EXPECT_EQ(again.getInt("HamsterPoint"), 5200);
        EXPECT_TRUE(again.integrityOk());
    }

    fs::path mountPoint_;
    std::string path_;
    std::string original_;
    bool mounted_ = false;
};

TEST_F(SettingsStoreUnavailableTest, AFullDiskAtStartKeepsTheSaveAndPlaysOnItsCopy) {
    fillDisk();
    engine::LogCapture capture;
    SettingsStore s;
    EXPECT_FALSE(s.open(path_));
    EXPECT_EQ(s.copyReason(), SettingsStore::CopyReason::DiskFull) << s.copyDetail();
    expectProgressKept(s, capture);
    s.close();
    freeDisk();
    expectRealFileBack();
}

TEST_F(SettingsStoreUnavailableTest, AReadOnlyStoreKeepsTheSaveAndPlaysOnItsCopy) {
    ASSERT_TRUE(remount(MS_RDONLY));
    engine::LogCapture capture;
    SettingsStore s;
    EXPECT_FALSE(s.open(path_));
    EXPECT_EQ(s.copyReason(), SettingsStore::CopyReason::ReadOnly) << s.copyDetail();
    expectProgressKept(s, capture);
    s.close();
    ASSERT_TRUE(remount(0));
    expectRealFileBack();
}

} // namespace
