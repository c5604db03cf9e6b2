// The desktop's more-apps list: its rows come from the data file beside the game's own pages, and
// nothing a player reads on them names a folder of the machine that built the game.
#include "DataPlaces.h"
#include "JavaBridgeHost.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class AppsListFile : public ::testing::Test {
protected:
    void SetUp() override {
        // A space and Japanese in the folder's name, as a player's folder may have.
        dir_ =
            fs::temp_directory_path() / ("hamcam apps-list ゲーム-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    void write(const std::string& text) { std::ofstream(dir_ / "apps-list.tsv") << text; }
    fs::path dir_;
};

TEST_F(AppsListFile, RowsAreReadInOrderAndOwnPagesBecomeFileAddresses) {
    write("# title\tnote\tpage\n"
          "このゲームについて\tバージョン\tabout.html\n"
          "\n"
          "ホームページ\tページ\thttps://example.org/hamcam\r\n"
          "からのページ\tない\t\n"
          "みじかい\tたりない\n"
          "\tだいめいなし\tx.html\n");
    const auto pages = desktop::JavaBridgeHost::appsListPages(dir_.string());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].title, "このゲームについて");
    EXPECT_EQ(pages[0].note, "バージョン");
    const std::string encodedDir = fs::temp_directory_path().string() +
                                   "/hamcam%20apps-list%20%E3%82%B2%E3%83%BC%E3%83%A0-" +
                                   std::to_string(::getpid());
    EXPECT_EQ(pages[0].address, "file://" + encodedDir + "/about.html");
    EXPECT_EQ(pages[1].title, "ホームページ");
    EXPECT_EQ(pages[1].address, "https://example.org/hamcam");
}

TEST_F(AppsListFile, NoFileGivesNoRows) {
    EXPECT_TRUE(desktop::JavaBridgeHost::appsListPages((dir_ / "none").string()).empty());
}

// The list the build makes: about and licences, each page a file that is there, and no source
// or build folder in what the rows show.
TEST(AppsList, TheBuiltRowsOpenTheGamesOwnPagesAndShowNoPathOfTheBuild) {
    const std::string pagesDir = desktop::dataPlaces().pagesDir;
    ASSERT_EQ(pagesDir, HAMCAM_BINARY_DIR "/pages");
    const auto pages = desktop::JavaBridgeHost::appsListPages(pagesDir);
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages[0].title, "このゲームについて");
    EXPECT_EQ(pages[1].title, "ライセンス");
    for (const auto& page : pages) {
        SCOPED_TRACE(page.title);
        for (const std::string& shown : {page.title, page.note}) {
            EXPECT_EQ(shown.find('/'), std::string::npos) << shown;
        }
        // The build folder's name has no byte a file address encodes.
        if (page.address.rfind("file://", 0) == 0) {
            EXPECT_TRUE(fs::is_regular_file(page.address.substr(7))) << page.address;
        } else {
            EXPECT_EQ(page.address.rfind("https://", 0), 0u) << page.address;
        }
    }
}

// The licence page and the copyright file carry the same third-party texts.
TEST(AppsList, TheLicencePageNamesEveryThirdPartyPart) {
    std::ifstream in(HAMCAM_BINARY_DIR "/pages/licenses.html");
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* part :
         {"SDL2", "SDL2_image", "SDL2_ttf", "SDL2_mixer", "SQLite", "RapidJSON", "pugixml", "M+"}) {
        EXPECT_NE(page.find(std::string(">") + part), std::string::npos) << part;
    }
    EXPECT_EQ(page.find(HAMCAM_SOURCE_DIR), std::string::npos);
}

TEST(DataPlaces, AnInstalledRunnerReadsBesideItselfAndABuildTreeFromItsSources) {
    const fs::path prefix =
        fs::temp_directory_path() / ("hamcam-places-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    const desktop::DataPlaces build = desktop::dataPlacesFor((prefix / "bin").string());
    EXPECT_FALSE(build.installed);
    EXPECT_EQ(build.dataDir, HAMCAM_SOURCE_DIR "/assets");

    fs::create_directories(prefix / "share/hamcam");
    std::ofstream(prefix / "share/hamcam/manifest.json") << "{}";
    const desktop::DataPlaces installed = desktop::dataPlacesFor((prefix / "bin").string());
    EXPECT_TRUE(installed.installed);
    EXPECT_EQ(installed.dataDir, (prefix / "share/hamcam").string());
    EXPECT_EQ(installed.pagesDir, (prefix / "share/hamcam/pages").string());
    EXPECT_EQ(installed.activityJar, (prefix / "share/hamcam/hamcam_activity.jar").string());
    EXPECT_EQ(installed.demoScript, (prefix / "share/hamcam/demo.script").string());
    fs::remove_all(prefix);
}

} // namespace
