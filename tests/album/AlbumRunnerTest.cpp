// The desktop runner played from a fresh store as a player would: catch foods on the home screen,
// open the album from the grow screen, open a caught food and share it on Twitter. The Java
// stand-in of the activity logs the share call; the game's log shows any picture that had to be
// drawn as the placeholder.
#include "support/JavaRunnerFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace hamcam::test {
namespace {

namespace fs = std::filesystem;

struct AssetCase {
    const char* name;
    // A picture left out of the assets, or none.
    const char* without;
    std::vector<std::string> missing;
};

class AlbumRunnerTest : public JavaRunnerFixture {
protected:
    // The source tree's assets as links in the scratch folder, all but images/`without`.
    fs::path assetsWithout(const std::string& without) const {
        const fs::path source = fs::path(HAMCAM_SOURCE_DIR) / "assets";
        const fs::path copy = scratch() / "assets";
        fs::create_directories(copy / "images");
        for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
            if (entry.path().filename() != "images") {
                fs::create_symlink(entry.path(), copy / entry.path().filename());
            }
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(source / "images")) {
            if (entry.path().filename() != without) {
                fs::create_symlink(entry.path(), copy / "images" / entry.path().filename());
            }
        }
        return copy;
    }

    // Four catches from the two first cameras (the second pair after their 30 s wait, passed on
    // the clock), then the grow screen, its album button and the first board, which is the
    // first food of the golden hamster's catalogue, and its tweet button.
    std::string script(const std::string& shot) const {
        const std::string catchBoth = "tap 160 700\nwait 3\ntap 320 480\nwait 1.5\n"
                                      "tap 520 740\nwait 3\ntap 320 480\nwait 1.5\n";
        return "wait 3\n"
               "# the help opens over the first home screen: close it\n"
               "tap 48 912\nwait 1\n" +
               catchBoth + "advance 31\nwait 1\n" + catchBoth +
               "# the grow button of the common bar, then the album button\n"
               "tap 236 170\nwait 1.5\n"
               "tap 560 822\nwait 1.5\n"
               "screenshot " +
               shotPath(shot + "-grid.png") +
               "\n"
               "tap 160 680\nwait 1\n"
               "screenshot " +
               shotPath(shot + "-panel.png") +
               "\n"
               "# the tweet button of the panel\n"
               "tap 250 210\nwait 1\n"
               "screenshot " +
               shotPath(shot + "-after-share.png") + "\n";
    }
};

TEST_F(AlbumRunnerTest, ACaughtFoodIsSharedWithItsCountAndThePanelsPicture) {
    const AssetCase cases[] = {
        {"every picture", nullptr, {}},
        // The check below sees a missing picture: the credit label drawn into the share.
        {"no credit label", "label_credit.png", {"picture label_credit.png not found"}},
    };
    for (const AssetCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerOptions options;
        options.store = std::string(c.without != nullptr ? "without" : "every") + ".sqlite";
        // A morning outside the fever hours, so that no fever banner covers the screen; the
        // seed fixes the hamsters and the foods they bring.
        options.clock = "2024-04-01T10:00:00";
        options.seed = 3;
        options.bridgeLog = true;
        if (c.without != nullptr) {
            options.assets = assetsWithout(c.without);
        }
        const fs::path shared = writableFolder() / "screenshot.png";
        fs::remove(shared);
        const RunnerRun run =
            runRunner(script(c.without != nullptr ? "album-without" : "album"), options);
        ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
        ASSERT_EQ(run.store.count("golden_sweetpotate_count"), 1u)
            << "the seeded catches no longer bring the golden hamster's first food";

        EXPECT_EQ(run.missingPictures(), c.missing);
        // The name is the catalogue's; the count is the one stored at the tap.
        std::vector<std::string> tweets;
        for (const std::string& line : run.bridgeLog) {
            if (line.rfind("openTweetDialog\t", 0) == 0) {
                tweets.push_back(line);
            }
        }
        EXPECT_EQ(tweets,
                  std::vector<std::string>{"openTweetDialog\tさつまいもを" +
                                           run.store.at("golden_sweetpotate_count") +
                                           "個集めたよ。#ポルカノ ダウンロードURL【Android】" +
                                           HAMCAM_DOWNLOAD_LINK + "\t" + shared.string()});
        EXPECT_GT(fs::exists(shared) ? fs::file_size(shared) : 0, 0u) << shared;
        if (const char* keep = std::getenv("HAMCAM_SCREENSHOT_DIR"); keep != nullptr && *keep) {
            std::error_code ignored;
            fs::copy_file(
                shared,
                shotPath(c.without != nullptr ? "album-without-shared.png" : "album-shared.png"),
                fs::copy_options::overwrite_existing, ignored);
        }
    }
}

// The share text speaks the game's language: English with --lang en, unless the player's stored
// choice says Japanese (set in the first seconds of the run, so it shows from the next screen on).
TEST_F(AlbumRunnerTest, TheShareTextSpeaksTheChosenLanguage) {
    struct Case {
        const char* name;
        const char* stored; // the player's choice set at the start of the run, or none
        bool english;
    };
    const Case cases[] = {
        {"--lang en", nullptr, true},
        {"--lang en, chose Japanese", "ja", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunnerOptions options;
        options.store = std::string(c.stored != nullptr ? "chose" : "lang") + ".sqlite";
        options.clock = "2024-04-01T10:00:00";
        options.seed = 3;
        options.bridgeLog = true;
        options.language = "en";
        const std::string preset =
            c.stored != nullptr ? std::string("set Language string ") + c.stored + "\n" : "";
        const fs::path shared = writableFolder() / "screenshot.png";
        const RunnerRun run =
            runRunner(preset + script(c.english ? "album-en" : "album-chose"), options);
        ASSERT_EQ(run.exitCode, 0) << run.command << "\n" << run.err;
        ASSERT_EQ(run.store.count("golden_sweetpotate_count"), 1u);
        const std::string count = run.store.at("golden_sweetpotate_count");
        const std::string text =
            c.english
                ? "I collected " + count + (count == "1" ? " sweet potato" : " sweet potatoes") +
                      "! #ポルカノ Download: " + HAMCAM_DOWNLOAD_LINK
                : "さつまいもを" + count + "個集めたよ。#ポルカノ ダウンロードURL【Android】" +
                      HAMCAM_DOWNLOAD_LINK;
        std::vector<std::string> tweets;
        for (const std::string& line : run.bridgeLog) {
            if (line.rfind("openTweetDialog\t", 0) == 0) {
                tweets.push_back(line);
            }
        }
        EXPECT_EQ(tweets,
                  std::vector<std::string>{"openTweetDialog\t" + text + "\t" + shared.string()});
        // --lang is the platform's preference, not a choice: nothing of it is stored.
        if (c.stored == nullptr) {
            EXPECT_EQ(run.store.count("Language"), 0u);
        } else {
            EXPECT_EQ(run.store.at("Language"), c.stored);
        }
    }
}

} // namespace
} // namespace hamcam::test
