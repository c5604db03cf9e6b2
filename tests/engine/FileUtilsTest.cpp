/*
 * Checks how the shared FileUtils instance finds files by name, reads them and picks a writable
 * folder, using a real directory tree on disk. The fixture builds that tree under the temporary
 * folder for each test and empties the search paths. The instance outlives a test, so the former
 * paths are put back in TearDown. A test first sets search paths or adds an asset root, then asks
 * for names relative to them. Tests that depend on XDG_DATA_HOME or HOME hold an EnvVar, so the
 * environment is restored when they end.
 */
#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

// Makes the missing parent folders itself, so SetUp can write the files in any order.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before a test reads it. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary) << content;
}

// Keeps a variable's value from construction and puts it back on destruction, so a test that
// returns early through an ASSERT still leaves the environment as it was.
class EnvVar {
public:
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) {
            // Copied into a string because a later setenv may overwrite the storage getenv points
            // to. An unset variable leaves saved_ without a value, which the destructor tells
            // apart from a variable set to nothing.
            saved_ = v;
        }
    }
    ~EnvVar() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    void set(const std::string& value) { setenv(name_, value.c_str(), 1); }
    void unset() { unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> saved_;
};

// A scratch asset tree:
//   root/a.txt ("root")       root/first/a.txt ("first")   root/first/only-first.txt
//   root/second/a.txt ("second")  root/second/b.bin (binary) root/second/empty.txt
//   secret.txt beside root, outside every search path
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's trees.
        base_ = fs::path(::testing::TempDir()) / ("hamcam_files_" + std::to_string(getpid()));
        fs::remove_all(base_);
        root_ = base_ / "root";
        writeFile(root_ / "a.txt", "root");
        writeFile(root_ / "second" / "a.txt", "second");
        writeFile(root_ / "first" / "a.txt", "first");
        writeFile(root_ / "first" / "only-first.txt", "only");
        // The length is given because the first byte is zero: built from the bare literal, the
        // string would end there and be empty.
        writeFile(root_ / "second" / "b.bin", std::string("\0\1\2\xff", 4));
        writeFile(root_ / "second" / "empty.txt", "");
        writeFile(root_ / "second" / "..hidden", "dots");
        writeFile(base_ / "secret.txt", "secret");
        // Must be read before the next line empties the paths.
        saved_ = files().searchPaths();
        files().setSearchPaths({});
        engine::setLogQuiet(true);
    }
    void TearDown() override {
        engine::setLogQuiet(false);
        files().setSearchPaths(saved_);
        files().setWritablePath("");
        fs::remove_all(base_);
    }

    static FileUtils& files() { return FileUtils::instance(); }
    // FileUtils reports folders with a trailing slash even when they were set without one, so
    // expected paths are built through this.
    std::string dir(const fs::path& p) const { return p.string() + "/"; }

    fs::path base_;
    fs::path root_;

private:
    std::vector<std::string> saved_;
};

TEST_F(FileUtilsTest, FirstSearchPathHoldingTheNameWins) {
    files().setSearchPaths({(root_ / "second").string(), (root_ / "first").string()});
    EXPECT_EQ(files().getStringFromFile("a.txt"), "second");
    EXPECT_EQ(files().getStringFromFile("only-first.txt"), "only");
    EXPECT_EQ(files().fullPathForFilename("a.txt"), dir(root_ / "second") + "a.txt");

    // The same two folders in the other order must change the answer, so a result found under the
    // old paths may not be reused.
    files().setSearchPaths({(root_ / "first").string(), (root_ / "second").string()});
    EXPECT_EQ(files().getStringFromFile("a.txt"), "first");
}

// SetUp writes "second" before "first", so a list in creation order would not match the expected
// one.
TEST_F(FileUtilsTest, AssetRootAddsItselfThenSubfoldersInNameOrder) {
    files().addAssetRoot(root_.string());
    EXPECT_EQ(files().searchPaths(),
              (std::vector<std::string>{dir(root_), dir(root_ / "first"), dir(root_ / "second")}));
    EXPECT_EQ(files().getStringFromFile("a.txt"), "root");
    EXPECT_EQ(files().getStringFromFile("second/a.txt"), "second");
    files().addAssetRoot(root_.string());
    EXPECT_EQ(files().searchPaths().size(), 3u) << "adding a root twice adds no duplicates";
}

TEST_F(FileUtilsTest, MissingAssetRootIsLogged) {
    engine::LogCapture capture;
    files().addAssetRoot((base_ / "nowhere").string());
    EXPECT_TRUE(files().searchPaths().empty());
    EXPECT_TRUE(capture.contains("nowhere"));
}

TEST_F(FileUtilsTest, MissingFileGivesEmptyResults) {
    files().addAssetRoot(root_.string());
    // Filled beforehand to show that a failed read empties the vector instead of leaving old bytes
    // in it.
    std::vector<unsigned char> data{1, 2, 3};
    EXPECT_EQ(files().fullPathForFilename("missing.png"), "");
    EXPECT_FALSE(files().isFileExist("missing.png"));
    EXPECT_FALSE(files().getFileData("missing.png", data));
    EXPECT_TRUE(data.empty());
    EXPECT_EQ(files().getStringFromFile("missing.png"), "");
    EXPECT_EQ(files().fullPathForFilename(""), "");
    EXPECT_FALSE(files().isFileExist("first")) << "a folder is not a file";
}

TEST_F(FileUtilsTest, BinaryAndEmptyFilesAreReadWhole) {
    files().addAssetRoot(root_.string());
    std::vector<unsigned char> data;
    ASSERT_TRUE(files().getFileData("b.bin", data));
    EXPECT_EQ(data, (std::vector<unsigned char>{0, 1, 2, 0xff}));
    // The vector still holds the four bytes of b.bin here, so reading the empty file has to clear
    // it and still report success.
    ASSERT_TRUE(files().getFileData("empty.txt", data));
    EXPECT_TRUE(data.empty());
}

// The search paths are empty in this test, so an absolute name that is found owes nothing to them.
// One that does not exist still gives an empty path.
TEST_F(FileUtilsTest, AbsoluteNamesAreTakenAsTheyAre) {
    const std::string secret = (base_ / "secret.txt").string();
    EXPECT_EQ(files().fullPathForFilename(secret), secret);
    EXPECT_EQ(files().getStringFromFile(secret), "secret");
    EXPECT_EQ(files().fullPathForFilename((base_ / "none.txt").string()), "");
}

class DotDotName : public FileUtilsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DotDotName, CannotLeaveTheSearchPaths) {
    files().setSearchPaths({(root_ / "second").string()});
    EXPECT_EQ(files().fullPathForFilename(GetParam()), "");
    EXPECT_EQ(files().getStringFromFile(GetParam()), "");
}

// Several of these lead to real files when resolved from root/second: "../first/a.txt" reaches
// root/first/a.txt and "../../secret.txt" reaches the file beside root. An empty answer there
// means the name was refused, not that the file was missing.
INSTANTIATE_TEST_SUITE_P(Names, DotDotName,
                         ::testing::Values("../../secret.txt", "../first/a.txt", "./../a.txt",
                                           "x/../../../secret.txt", "..", "..\\..\\secret.txt",
                                           "../"));

TEST_F(FileUtilsTest, DotsInsideANameAreFine) {
    files().setSearchPaths({(root_ / "second").string()});
    EXPECT_EQ(files().getStringFromFile("..hidden"), "dots");
    // Two dots count only as a whole path component. "a..b" is an ordinary folder name, while
    // "a/../b" is reported as escaping even though it would resolve to "b" inside the search path.
    EXPECT_FALSE(FileUtils::escapesSearchPath("a..b/c.png"));
    EXPECT_TRUE(FileUtils::escapesSearchPath("a/../b"));
}

TEST_F(FileUtilsTest, WritablePathFollowsXdgDataHome) {
    EnvVar xdg("XDG_DATA_HOME");
    xdg.set((base_ / "xdg").string());
    const std::string path = files().getWritablePath();
    EXPECT_EQ(path, dir(base_ / "xdg") + "hamcam/");
    // Asking for the path also creates the folder, since nothing in the test makes it.
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(FileUtilsTest, WritablePathFallsBackToHome) {
    EnvVar xdg("XDG_DATA_HOME");
    EnvVar home("HOME");
    home.set((base_ / "home").string());
    // A relative value is passed over like an unset one, as the XDG base directory rules ask.
    for (const char* unusable : {"", "relative/dir"}) {
        xdg.set(unusable);
        EXPECT_EQ(files().getWritablePath(), dir(base_ / "home") + ".local/share/hamcam/")
            << "XDG_DATA_HOME=" << unusable;
    }
    xdg.unset();
    EXPECT_EQ(files().getWritablePath(), dir(base_ / "home") + ".local/share/hamcam/");
    EXPECT_TRUE(fs::is_directory(base_ / "home" / ".local/share/hamcam"));
}

TEST_F(FileUtilsTest, SetWritablePathOverridesTheDefault) {
    // Set so that the default checked at the end lies inside the scratch tree and not in the
    // user's own data folder.
    EnvVar xdg("XDG_DATA_HOME");
    xdg.set((base_ / "xdg").string());
    files().setWritablePath((base_ / "saves").string());
    // A path set by hand gets the trailing slash but no "hamcam/" below it, unlike the default.
    EXPECT_EQ(files().getWritablePath(), dir(base_ / "saves"));
    EXPECT_TRUE(fs::is_directory(base_ / "saves"));
    files().setWritablePath("");
    EXPECT_EQ(files().getWritablePath(), dir(base_ / "xdg") + "hamcam/");
}

} // namespace
