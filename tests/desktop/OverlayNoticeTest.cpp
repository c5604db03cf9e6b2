/*
 * Checks the notice that tells the player a save is not being kept, both as text and as a red band
 * in the drawn frame. Two causes are staged: another store already holding the same file, and a
 * disk too full to commit. The notice reads the process-wide SettingsStore instance, so each test
 * brings that instance into the failing state, looks at the notice, then clears the cause and
 * expects it to vanish. As the instance outlives a test, the fixture closes it afterwards.
 */
#include "OverlayNotice.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using desktop::OverlayNotice;
using engine::SettingsStore;

class OverlayNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the string must be writable and holds the real
        // folder name only after the call.
        std::string pattern = ::testing::TempDir() + "hamcam_notice_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The order matters: a file still open on the mount would make umount fail as busy, and a
        // folder that is still a mount point cannot be removed.
        SettingsStore::instance().close();
        if (mounted_) {
            umount(dir_.c_str());
        }
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    // Set only once mount has succeeded, so the other tests never call umount.
    bool mounted_ = false;
};

TEST_F(OverlayNoticeTest, AGameOnACopyShowsThatItsSaveIsNotKeptAndWhy) {
    const std::string path = (dir_ / "s.sqlite").string();
    // This second store plays the other game. It lives in the same process, which is why the
    // notice must name getpid() as the holder.
    SettingsStore owner;
    ASSERT_TRUE(owner.open(path));
    engine::LogCapture quiet;
    EXPECT_FALSE(SettingsStore::instance().open(path));
    const std::string text = OverlayNotice::textNow();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check.
    EXPECT_EQ(text.rfind("このセーブは保存されません\n", 0), 0u) << text;
    EXPECT_NE(text.find("ほかのゲームが同じセーブを使っています"), std::string::npos) << text;
    EXPECT_NE(text.find("in use by process " + std::to_string(getpid())), std::string::npos);
    owner.close();
    ASSERT_TRUE(SettingsStore::instance().open(path));
    EXPECT_EQ(OverlayNotice::textNow(), "") << "a kept save shows nothing";
}

// Whether the drawn frame is the notice's red at design point (x, y).
bool redAt(const hamcam::test::HeadlessEngine& headless, int x, int y) {
    // A frame that cannot be read or is not 640 by 960 counts as not red.
    std::vector<unsigned char> rgba;
    int width = 0;
    int height = 0;
    if (!headless.renderer()->readPixels(rgba, width, height) || width != 640 || height != 960) {
        return false;
    }
    // Design y counts up from the foot while the rows are stored from the top, four bytes a pixel.
    // Point (320, 10) is row 949, so its bytes start at (949 * 640 + 320) * 4 = 2430720.
    const std::size_t at =
        (static_cast<std::size_t>(959 - y) * 640 + static_cast<std::size_t>(x)) * 4;
    return rgba[at] > 120 && rgba[at + 1] < 40 && rgba[at + 2] < 40;
}

TEST_F(OverlayNoticeTest, TheNoticeStandsOverTheScreenWhileTheSaveIsNotKept) {
    hamcam::test::HeadlessEngine headless;
    ASSERT_NE(headless.renderer(), nullptr);
    const std::string path = headless.tempDir() + "/s.sqlite";
    SettingsStore owner;
    ASSERT_TRUE(owner.open(path));
    engine::LogCapture quiet;
    EXPECT_FALSE(SettingsStore::instance().open(path));
    headless.runScene(engine::Scene::create());
    engine::Director::instance().setNotice(OverlayNotice::create());
    headless.step();
    EXPECT_TRUE(redAt(headless, 320, 10)) << "the band at the foot of the screen";
    EXPECT_FALSE(redAt(headless, 320, 480)) << "the rest of the screen is the game's";
    owner.close();
    ASSERT_TRUE(SettingsStore::instance().open(path));
    // Nothing tells the notice that the save is kept again; one more step must be enough to hide
    // it.
    headless.step();
    EXPECT_FALSE(redAt(headless, 320, 10)) << "a kept save shows no band";
}

TEST_F(OverlayNoticeTest, RefusedCommitsShowTheFullDiskNoticeUntilOneIsTaken) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "needs root to mount a small tmpfs that the test can fill";
    }
    if (mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=256k") != 0) {
        GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
    }
    mounted_ = true;
    SettingsStore& store = SettingsStore::instance();
    ASSERT_TRUE(store.open((dir_ / "s.sqlite").string()));
    store.setInt("HamsterPoint", 1);
    // This commit has to succeed first, so that the later refusal can be put down to the filler.
    ASSERT_TRUE(store.commit());
    {
        std::ofstream filler(dir_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Flushing each block makes a full disk show at once instead of staying hidden in the
        // stream's buffer.
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) &&
               filler.flush()) {
        }
    }
    engine::LogCapture quiet;
    store.setInt("HamsterPoint", 2);
    EXPECT_FALSE(store.commit());
    EXPECT_EQ(OverlayNotice::textNow(), "セーブできません。空き容量を確かめてね");
    fs::remove(dir_ / "filler");
    // The value is not set again: freeing the space and committing once more is enough.
    EXPECT_TRUE(store.commit());
    EXPECT_EQ(OverlayNotice::textNow(), "");
}

} // namespace
