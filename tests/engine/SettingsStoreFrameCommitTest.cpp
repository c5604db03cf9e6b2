/*
 * Checks at which moment settings written during the game loop reach the SQLite file. Each test
 * drives frames with step(), writes through the shared SettingsStore instance and asks onDisk what
 * the file holds over a second connection. The watched scene started in SetUp provides an actor
 * whose update hook can write in the middle of a frame. Writes are tried inside an update, between
 * two frames and while the director's animation is stopped.
 */
#include "CoreTestNodes.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/HeadlessFixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>

namespace {

using engine::SettingsStore;

// What the store file itself holds under key, read through a connection of its own, so only a
// committed value can show.
std::optional<std::string> onDisk(const std::string& path, const std::string& key) {
    // A failed open, a failed prepare and a missing row all come back as nullopt.
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) {
                // The text belongs to the statement and dies with the finalize below, so it is
                // copied into value here.
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
        }
        // After a failed prepare statement is null, which sqlite3_finalize accepts.
        sqlite3_finalize(statement);
    }
    // SQLite can hand back a connection even when opening fails, so the close stands outside the
    // success branch.
    sqlite3_close(db);
    return value;
}

class SettingsStoreFrameCommitTest : public hamcam::test::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        // An empty path means the store keeps its settings in memory, and onDisk would have no
        // file to read.
        ASSERT_FALSE(store().path().empty());
        scene_ = coretest::makeWatchedScene("frame");
        runScene(scene_);
    }
    static SettingsStore& store() { return SettingsStore::instance(); }
    coretest::WatchedNode* actor() { return coretest::actorOf(scene_); }

    coretest::WatchedScene* scene_ = nullptr;
};

TEST_F(SettingsStoreFrameCommitTest, AFramesWritesReachTheFileTogetherAtItsEnd) {
    // As a harvest does around the catch: many keys, some twice, in one update.
    std::optional<std::string> seenDuringFrame;
    actor()->onUpdate = [&](coretest::WatchedNode* node) {
        // The writes wait for update 2, expected in the second step(), so the sync count read
        // between the two steps is a baseline without them.
        if (node->updates != 2) {
            return;
        }
        for (int i = 0; i < 12; ++i) {
            store().setInt("FoodCount_" + std::to_string(i), i + 1);
        }
        store().setInt("HamsterPoint", 10);
        store().setInt("HamsterPoint", 40);
        store().setBool("CameraIsPopScene", true);
        seenDuringFrame = onDisk(store().path(), "HamsterPoint");
        EXPECT_EQ(store().getInt("HamsterPoint"), 40) << "reads see the frame's own writes";
    };
    step();
    const std::uint64_t syncs = store().syncCount();
    step();
    EXPECT_EQ(seenDuringFrame, std::nullopt) << "nothing is written to disk inside the frame";
    // The update makes 15 set calls on 14 keys: twelve FoodCount keys, HamsterPoint twice and
    // CameraIsPopScene once. Together they may raise the count by just one.
    EXPECT_EQ(store().syncCount(), syncs + 1) << "one disk sync for the whole frame";
    EXPECT_FALSE(store().hasUncommitted());
    EXPECT_EQ(onDisk(store().path(), "HamsterPoint"), "40");
    EXPECT_EQ(onDisk(store().path(), "FoodCount_11"), "12");
    EXPECT_EQ(onDisk(store().path(), "CameraIsPopScene"), "true");
    step(3);
    EXPECT_EQ(store().syncCount(), syncs + 1) << "frames that write nothing sync nothing";
}

TEST_F(SettingsStoreFrameCommitTest, AWriteBetweenFramesIsSavedByTheNextFrame) {
    step();
    // A touch handler runs between frames.
    store().setString("ResumeBGMName", "bgm_harvest");
    EXPECT_EQ(onDisk(store().path(), "ResumeBGMName"), std::nullopt);
    step();
    EXPECT_EQ(onDisk(store().path(), "ResumeBGMName"), "bgm_harvest");
}

TEST_F(SettingsStoreFrameCommitTest, AWriteWhileStoppedInTheBackgroundIsSavedAtOnce) {
    step();
    engine::Director::instance().stopAnimation();
    store().setInt("PauseTime", 1711965600);
    step();
    EXPECT_EQ(onDisk(store().path(), "PauseTime"), "1711965600");
    // The director is a shared instance, so the stop is undone here. The check above is an EXPECT,
    // which lets a failing test still get this far.
    engine::Director::instance().startAnimation();
}

} // namespace
