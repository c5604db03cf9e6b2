// A save whose version is lost or old keeps its progress through the start-up set-up; before the
// upgrade touches it, a copy is kept beside the file.
#include "data/CommonDataKey.h"
#include "lib/BootSetUp.h"
#include "lib/InitBaseSaveData.h"
#include "lib/SaveDataStore.h"
#include "lib/SingletonReadSaveData.h"
#include "support/RunnerProcess.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Ref.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Entry = engine::SettingsStore::Entry;
using Type = engine::SettingsStore::Type;

constexpr std::time_t kSaveVersionLaunch = 1767225600; // 2026-01-01 00:00:00 UTC

// A played save: 50168 points, levels, three stars, a caught food, the player's own switches.
void writeProgress(engine::SettingsStore& s) {
    s.setInt("HamsterPoint", 50168);
    s.setInt("HamsterLevel_0", 7);
    s.setInt("HamsterLevel_1", 4);
    s.setInt("HamsterExp_0", 355);
    s.setInt("HamsterOpenNum", 3);
    s.setInt("OpenCameraNum", 4);
    s.setInt("StartLevel", 5);
    s.setInt("StartExp", 120);
    s.setFloat("StarSize", 2.5f);
    s.setInt("StarGrowNow", 4);
    for (int star = 1; star <= 3; ++star) {
        s.setBool("StarOpen_" + std::to_string(star), true);
    }
    s.setBool("TutorialStart", true);
    s.setInt("HamsterCatchNum", 41);
    s.setInt("golden_apple_count", 12);
    s.setBool("golden_apple_appear", true);
    s.setBool("Sound", false);
    s.setBool("PushObserver", false);
    s.setInt64("PauseTime", kSaveVersionLaunch - 600);
    s.setFloat("TotalPlayTime", 3600.5f);
}

// The every-start keys, which the set-up puts back on every launch whatever the save holds.
bool everyStart(const std::string& key) {
    static const std::vector<std::string> keys = {"InterstitialCount", "GrowPage", "AlbumPage",
                                                  "StarBoxIndex", "ResumeBGMName"};
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

class SaveVersion : public SaveDataStore {
protected:
    void SetUp() override {
        SaveDataStore::SetUp();
        engine::clock::setFakeNow(kSaveVersionLaunch);
        std::string pattern = ::testing::TempDir() + "hamcam_version_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = (dir_ / "settings.sqlite").string();
        ASSERT_TRUE(store().open(path_));
    }
    void TearDown() override {
        store().close();
        engine::clock::useSystemClock();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
        SaveDataStore::TearDown();
    }

    // What a store file holds, read through a store of its own.
    static std::vector<Entry> entriesOf(const std::string& file) {
        engine::SettingsStore other;
        EXPECT_TRUE(other.open(file));
        std::vector<Entry> out = other.entries();
        other.close();
        return out;
    }

    fs::path dir_;
    std::string path_;
};

struct VersionCase {
    const char* name;
    // Stores the version (or nothing) next to the progress.
    std::function<void(engine::SettingsStore&)> version;
};

TEST_F(SaveVersion, AProgressSaveWithALostOrOldVersionKeepsItsProgressAndACopy) {
    const VersionCase cases[] = {
        {"missing", [](engine::SettingsStore&) {}},
        {"text", [](engine::SettingsStore& s) { s.setString("MyVersionInfo", "abc"); }},
        {"NaN",
         [](engine::SettingsStore& s) {
             s.setFloat("MyVersionInfo", std::numeric_limits<float>::quiet_NaN());
         }},
        {"-1", [](engine::SettingsStore& s) { s.setInt("MyVersionInfo", -1); }},
        {"the old version 10", [](engine::SettingsStore& s) { s.setInt("MyVersionInfo", 10); }},
    };
    for (const VersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        store().close();
        for (const auto& leftover : fs::directory_iterator(dir_)) {
            fs::remove_all(leftover.path());
        }
        ASSERT_TRUE(store().open(path_));
        writeProgress(store());
        c.version(store());
        ASSERT_TRUE(store().commit());
        const std::vector<Entry> before = store().entries();

        engine::LogCapture log;
        bootSetUp();
        ASSERT_TRUE(store().commit());

        // Every value the save held is still there as it was; only the version moved on.
        for (const Entry& held : before) {
            if (held.key == "MyVersionInfo" || everyStart(held.key)) {
                continue;
            }
            EXPECT_EQ(entry(held.key), held) << held.key;
        }
        EXPECT_EQ(entry("MyVersionInfo"), (Entry{"MyVersionInfo", Type::Int, "100"}));
        // Missing keys got their set-up values.
        EXPECT_EQ(entry("HamsterLevel_4"), (Entry{"HamsterLevel_4", Type::Int, "1"}));
        EXPECT_EQ(entry("CameraInHamster_0"), (Entry{"CameraInHamster_0", Type::Int, "-999"}));
        EXPECT_TRUE(log.contains("セーブのバージョン")) << c.name;
        // The copy beside the file holds the save exactly as it was found.
        const std::string copy = path_ + ".before-upgrade";
        ASSERT_TRUE(fs::exists(copy));
        EXPECT_TRUE(log.contains(copy));
        EXPECT_FALSE(fs::exists(copy + ".lock"));
        EXPECT_EQ(entriesOf(copy), before);
        // Read once more, the save is current: no second copy, no line.
        log.clear();
        bootSetUp();
        EXPECT_FALSE(log.contains("セーブのバージョン"));
        EXPECT_FALSE(fs::exists(copy + ".1"));
    }
}

TEST_F(SaveVersion, AFreshStoreIsSetUpWithoutALineOrACopy) {
    engine::LogCapture log;
    bootSetUp();
    EXPECT_EQ(entry("MyVersionInfo"), (Entry{"MyVersionInfo", Type::Int, "100"}));
    EXPECT_EQ(entry("HamsterLevel_0"), (Entry{"HamsterLevel_0", Type::Int, "1"}));
    EXPECT_EQ(entry("HamsterPoint"), std::nullopt);
    EXPECT_EQ(entry("Sound"), (Entry{"Sound", Type::Bool, "true"}));
    EXPECT_FALSE(log.contains("セーブ"));
    EXPECT_FALSE(fs::exists(path_ + ".before-upgrade"));
}

TEST_F(SaveVersion, ACurrentSaveIsNeitherCopiedNorTouched) {
    writeProgress(store());
    store().setInt("MyVersionInfo", 100);
    store().setInt("HamsterLevel_2", 14); // out of range, but a current save is not upgraded
    const std::vector<Entry> before = store().entries();
    engine::LogCapture log;
    bootSetUp();
    for (const Entry& held : before) {
        EXPECT_EQ(entry(held.key), held) << held.key;
    }
    EXPECT_FALSE(log.contains("セーブ")) << log.lines()[0];
    EXPECT_FALSE(fs::exists(path_ + ".before-upgrade"));
}

// The upgrade from the oldest version keeps what is there but brings each value into its range,
// with a line per value it changes.
TEST_F(SaveVersion, TheUpgradeOfALostVersionClampsWhatIsOutOfRange) {
    writeProgress(store());
    struct Repair {
        const char* key;
        std::function<void(engine::SettingsStore&)> stored;
        Entry after;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const Repair repairs[] = {
        {"HamsterLevel_2",
         [](auto& s) { s.setInt("HamsterLevel_2", 14); },
         {"HamsterLevel_2", Type::Int, "10"}},
        {"HamsterLevel_3",
         [](auto& s) { s.setInt("HamsterLevel_3", -3); },
         {"HamsterLevel_3", Type::Int, "1"}},
        {"HamsterPoint",
         [](auto& s) { s.setInt("HamsterPoint", -50); },
         {"HamsterPoint", Type::Int, "0"}},
        {"StarSize",
         [nan](auto& s) { s.setFloat("StarSize", nan); },
         {"StarSize", Type::Float, "0.1"}},
        {"CameraSec_1",
         [inf](auto& s) { s.setFloat("CameraSec_1", inf); },
         {"CameraSec_1", Type::Float, "0"}},
        {"OpenCameraNum",
         [](auto& s) { s.setInt("OpenCameraNum", 9); },
         {"OpenCameraNum", Type::Int, "6"}},
        {"HamsterOpenNum",
         [](auto& s) { s.setInt("HamsterOpenNum", 0); },
         {"HamsterOpenNum", Type::Int, "1"}},
        {"CameraInHamster_2",
         [](auto& s) { s.setInt("CameraInHamster_2", 7); },
         {"CameraInHamster_2", Type::Int, "-999"}},
        {"StarGrowNow",
         [](auto& s) { s.setInt("StarGrowNow", 31); },
         {"StarGrowNow", Type::Int, "-999"}},
        {"HamsterNeglectNum_0",
         [](auto& s) { s.setInt("HamsterNeglectNum_0", 51); },
         {"HamsterNeglectNum_0", Type::Int, "50"}},
        {"TotalPlayTime",
         [nan](auto& s) { s.setFloat("TotalPlayTime", nan); },
         {"TotalPlayTime", Type::Float, "0"}},
    };
    for (const Repair& r : repairs) {
        r.stored(store());
    }
    engine::LogCapture log;
    bootSetUp();
    for (const Repair& r : repairs) {
        EXPECT_EQ(entry(r.key), r.after) << r.key;
        bool named = false;
        for (const std::string& line : log.lines()) {
            named = named || (line.find(std::string("セーブの ") + r.key + " を") == 0);
        }
        EXPECT_TRUE(named) << r.key;
    }
    // What was in range is as it was.
    EXPECT_EQ(entry("HamsterLevel_0")->value, "7");
    EXPECT_EQ(entry("StartLevel")->value, "5");
    EXPECT_EQ(entry("StarOpen_3")->value, "true");
}

TEST_F(SaveVersion, ASaveInMemoryOnlyIsUpgradedWithALineInsteadOfACopy) {
    store().close(); // in memory from here on
    writeProgress(store());
    engine::LogCapture log;
    bootSetUp();
    EXPECT_EQ(entry("HamsterPoint")->value, "50168");
    EXPECT_TRUE(log.contains("写しは残さない"));
}

// Through the real runner: a save whose version is text plays on with its progress, and the
// store it leaves (--dump-store) holds it.
class SaveVersionRunnerTest : public hamcam::test::RunnerFixture {};

TEST_F(SaveVersionRunnerTest, ASaveWithATextVersionKeepsItsProgressAndACopyThroughTheRunner) {
    const std::string file = (scratch() / "store.sqlite").string();
    {
        engine::SettingsStore s;
        ASSERT_TRUE(s.open(file));
        writeProgress(s);
        s.setString("MyVersionInfo", "abc");
        s.close();
    }
    const hamcam::test::RunnerRun run = runRunner("frames 120\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.typed("MyVersionInfo"), "int\t100");
    EXPECT_EQ(run.typed("HamsterPoint"), "int\t50168");
    EXPECT_EQ(run.typed("HamsterLevel_0"), "int\t7");
    EXPECT_EQ(run.typed("HamsterLevel_1"), "int\t4");
    EXPECT_EQ(run.typed("StarOpen_3"), "bool\ttrue");
    EXPECT_EQ(run.typed("StartLevel"), "int\t5");
    EXPECT_EQ(run.typed("Sound"), "bool\tfalse");
    EXPECT_TRUE(run.logged("セーブのバージョン string \"abc\"")) << run.command;
    EXPECT_TRUE(run.logged(file + ".before-upgrade")) << run.command;
    EXPECT_TRUE(fs::exists(file + ".before-upgrade"));
}

} // namespace
