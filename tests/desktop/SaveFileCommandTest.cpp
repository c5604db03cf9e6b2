// hamcam --export-save and --import-save end to end through the runner, on real store files: a
// save goes out and back in unchanged, the earlier save is kept aside, and a refused file or a
// save another game holds leaves the save byte for byte as it was.
#include "EmptySceneApplication.h"
#include "Options.h"
#include "Runner.h"

#include "engine/Log.h"
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs one export or import per runWith call on store files in a folder of its own, and compares
// the stores before and after. Each helper closes the store it opened, which matters because an
// import refuses a save that is still held open.
class SaveFileCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() /
               ("hamcam-savefile-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        context_.out = &out_;
        context_.err = &err_;
        // Keeps the game's log inside the test's folder, which TearDown removes.
        context_.defaultLogFile = (dir_ / "hamcam.log").string();
        const char* assets = std::getenv("HAMCAM_ASSETS");
        // Without the environment variable the path is relative, so the tests then have to start
        // from a folder that contains "assets".
        assets_ = assets != nullptr ? assets : "assets";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A save file written by the store itself.
    std::string makeSave(const std::string& name, int points, int level) {
        const std::string path = (dir_ / name).string();
        engine::SettingsStore save;
        save.open(path);
        // Six entries covering int, bool and float. Two tests count on the number six to tell that
        // a save is still whole, so an entry added here changes them too.
        save.setInt("MyVersionInfo", 100);
        save.setInt("HamsterPoint", points);
        save.setInt("HamsterLevel_0", level);
        save.setBool("StarOpen_1", true);
        // One half has an exact binary form, so the trip through the JSON text can be compared for
        // equality.
        save.setFloat("StarSize", 0.5f);
        save.setInt("golden_apple_count", 3);
        save.commit();
        save.close();
        return path;
    }

    // Returns the runner's exit code. Only the word "export" selects an export; any other text
    // counts as an import.
    int runWith(const std::string& store, const char* what, const std::string& file) {
        desktop::Options options;
        options.storeFile = store;
        options.assetsDir = assets_;
        (what == std::string("export") ? options.exportSaveFile : options.importSaveFile) = file;
        desktop::EmptySceneApplication app;
        return desktop::runDesktop(options, app, context_);
    }

    // Returns a copy of the entries, so the store can be closed before the next command needs the
    // file.
    static std::vector<engine::SettingsStore::Entry> entriesOf(const std::string& path) {
        engine::SettingsStore save;
        save.open(path);
        std::vector<engine::SettingsStore::Entry> entries = save.entries();
        save.close();
        return entries;
    }

    // A file that cannot be opened gives an empty string, not an error.
    static std::string bytes(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir_;
    std::string assets_;
    desktop::RunContext context_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(SaveFileCommandTest, ASaveGoesOutAndBackInUnchangedAndTheEarlierOneIsKept) {
    const std::string mine = makeSave("mine.sqlite", 50168, 7);
    const std::string other = makeSave("other.sqlite", 12, 2);
    const std::string file = (dir_ / "carried.json").string();

    ASSERT_EQ(runWith(mine, "export", file), desktop::kExitOk) << err_.str();
    ASSERT_EQ(runWith(other, "import", file), desktop::kExitOk) << err_.str();

    // Compares all entries with their types and values, so the points go from 12 to 50168 and the
    // level from 2 to 7.
    EXPECT_EQ(entriesOf(other), entriesOf(mine));
    const std::string kept = other + ".before-import";
    ASSERT_TRUE(fs::exists(kept));
    engine::SettingsStore earlier;
    // The kept file is opened as a store in its own right, which shows that it is a usable save
    // and not just a file of that name.
    earlier.open(kept);
    EXPECT_EQ(earlier.getInt("HamsterPoint"), 12);
    earlier.close();
    EXPECT_NE(err_.str().find("kept as " + kept), std::string::npos) << err_.str();
    // The import's working file beside the save must be gone once the save has been replaced.
    EXPECT_FALSE(fs::exists(other + ".import"));

    // Into a machine that has no save yet.
    const std::string fresh = (dir_ / "fresh.sqlite").string();
    ASSERT_EQ(runWith(fresh, "import", file), desktop::kExitOk) << err_.str();
    EXPECT_EQ(entriesOf(fresh), entriesOf(mine));
    // There was no earlier save, so there is nothing to keep aside.
    EXPECT_FALSE(fs::exists(fresh + ".before-import"));
}

TEST_F(SaveFileCommandTest, ARefusedFileLeavesTheSaveByteForByte) {
    const std::string mine = makeSave("mine.sqlite", 50168, 7);
    const std::string file = (dir_ / "carried.json").string();
    ASSERT_EQ(runWith(mine, "export", file), desktop::kExitOk) << err_.str();
    std::string text = bytes(file);
    const std::string level = "\"HamsterLevel_0\", \"type\": \"int\", \"value\": 7";
    // Stops the test if the export's wording has changed. Without a match, replace would be given
    // npos as its position and throw.
    ASSERT_NE(text.find(level), std::string::npos);
    // Only the level changes, from 7 to 99, so the file stays well-formed JSON and is refused for
    // the value's range of 1 to 10 alone.
    text.replace(text.find(level), level.size(),
                 "\"HamsterLevel_0\", \"type\": \"int\", \"value\": 99");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    const std::string target = makeSave("target.sqlite", 12, 2);
    // Read after makeSave has closed the store, so these bytes are the finished file.
    const std::string before = bytes(target);
    // Drops the messages of the export, so the text found below comes from the import.
    err_.str("");
    EXPECT_EQ(runWith(target, "import", file), desktop::kExitFailed);
    EXPECT_NE(err_.str().find("\"HamsterLevel_0\" must hold 1..10; the save is unchanged"),
              std::string::npos)
        << err_.str();
    EXPECT_EQ(bytes(target), before);
    // A refusal must come before the earlier save is set aside, so neither companion file may
    // appear.
    EXPECT_FALSE(fs::exists(target + ".before-import"));
    EXPECT_FALSE(fs::exists(target + ".import"));

    err_.str("");
    EXPECT_EQ(runWith(target, "import", (dir_ / "missing.json").string()), desktop::kExitFailed);
    EXPECT_NE(err_.str().find("cannot read it"), std::string::npos) << err_.str();
    EXPECT_EQ(bytes(target), before);
}

TEST_F(SaveFileCommandTest, ASaveAnotherGameHoldsIsNotReplaced) {
    const std::string mine = makeSave("mine.sqlite", 50168, 7);
    const std::string file = (dir_ / "carried.json").string();
    ASSERT_EQ(runWith(mine, "export", file), desktop::kExitOk) << err_.str();

    const std::string target = makeSave("target.sqlite", 12, 2);
    engine::SettingsStore playing; // the other game, still running
    // The store stays open across the import below, and that open store is what makes the import
    // fail.
    ASSERT_TRUE(playing.open(target));
    err_.str("");
    EXPECT_EQ(runWith(target, "import", file), desktop::kExitFailed);
    EXPECT_NE(err_.str().find("cannot be written now"), std::string::npos) << err_.str();
    // The holder still reads its own 12 and not the 50168 of the carried file.
    EXPECT_EQ(playing.getInt("HamsterPoint"), 12);
    // Closed before the file is opened again, so the checks below read what is on disk and not
    // what the holder has in memory.
    playing.close();
    EXPECT_EQ(entriesOf(target).size(), 6u);
    engine::SettingsStore after;
    after.open(target);
    EXPECT_EQ(after.getInt("HamsterPoint"), 12);
    after.close();
}

TEST_F(SaveFileCommandTest, ExportWithoutASaveSaysSoAndWritesNothing) {
    const std::string file = (dir_ / "carried.json").string();
    EXPECT_EQ(runWith((dir_ / "none.sqlite").string(), "export", file), desktop::kExitFailed);
    EXPECT_NE(err_.str().find("there is no save at"), std::string::npos) << err_.str();
    EXPECT_FALSE(fs::exists(file));
    // Opening a store creates its file, as makeSave relies on, so the export has to notice the
    // missing save without leaving an empty one behind.
    EXPECT_FALSE(fs::exists(dir_ / "none.sqlite"));
}

// An export named after the save itself (by its path, another spelling of it, a hard link or
// one of the store's companion files) would write the JSON over the save: refused, the save kept.
TEST_F(SaveFileCommandTest, AnExportOntoTheSaveItselfIsRefusedAndTheSaveKept) {
    const std::string mine = makeSave("mine.sqlite", 50168, 7);
    const std::string before = bytes(mine);
    // A hard link is a second name for the same file. Comparing path text would miss it, so the
    // refusal has to recognise the file itself.
    fs::create_hard_link(mine, dir_ / "linked.sqlite");
    // In order: the same path, the same path with a "." step in it, the hard link, and the name of
    // the store's journal, which does not exist at this point.
    const std::string targets[] = {mine, (dir_ / "." / "mine.sqlite").string(),
                                   (dir_ / "linked.sqlite").string(), mine + "-journal"};
    for (const std::string& target : targets) {
        SCOPED_TRACE(target);
        err_.str("");
        EXPECT_EQ(runWith(mine, "export", target), desktop::kExitFailed);
        EXPECT_NE(err_.str().find("is the save itself"), std::string::npos) << err_.str();
        // Checked after each target, so a damaged save is reported with the spelling that caused
        // it.
        EXPECT_EQ(bytes(mine), before);
        EXPECT_FALSE(fs::exists(mine + "-journal"));
    }
    // Beyond equal bytes, the save must still open as a store and list its six entries.
    EXPECT_EQ(entriesOf(mine).size(), 6u);
}

} // namespace
