/*
 * Checks that loading a JPEG that was cut short logs a line with the file's path, and that a
 * complete one does not. The tests read a real picture into memory, write some or all of its bytes
 * to a scratch file, load that and look at the captured log.
 */
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include "SettingsStoreScratch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class TruncatedPictureTest : public SettingsStoreScratch {
protected:
    static std::vector<char> readAsset(const std::string& name) {
        std::ifstream in(std::string(HAMCAM_SOURCE_DIR) + "/assets/images/" + name,
                         std::ios::binary);
        // A file that can't be opened gives an empty vector, not an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Writes the first `keep` bytes of the picture and loads them, returning the log lines.
    std::vector<std::string> loadCut(const std::vector<char>& whole, std::size_t keep,
                                     const std::string& path) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the texture reads the file.
        std::ofstream(path, std::ios::binary)
            .write(whole.data(), static_cast<std::streamsize>(keep));
        engine::LogCapture capture;
        engine::Texture2D::createWithFile(path);
        return capture.lines();
    }
};

TEST_F(TruncatedPictureTest, AJpegCutShortIsLoggedWithItsNameAndAWholeOneIsNot) {
    const std::vector<char> whole = readAsset("back_game.jpg");
    // Stops here if the asset is missing or tiny: the sizes below subtract 2 and assume that 600
    // bytes is a real cut.
    ASSERT_GT(whole.size(), 1000u);
    struct Cut {
        const char* what;
        std::size_t keep;
        bool logged;
    };
    const Cut cuts[] = {
        {"whole", whole.size(), false},
        {"all but the end marker", whole.size() - 2, true},
        {"three quarters", whole.size() * 3 / 4, true},
        {"half", whole.size() / 2, true},
        {"headers only", 600, true},
    };
    for (const Cut& cut : cuts) {
        const std::string path = file(std::string("cut_") + std::to_string(cut.keep) + ".jpg");
        const std::vector<std::string> lines = loadCut(whole, cut.keep, path);
        bool named = false;
        for (const std::string& line : lines) {
            // Other log lines are tolerated; what counts is whether one of them names this file.
            named = named || line.find(path) != std::string::npos;
        }
        EXPECT_EQ(named, cut.logged) << cut.what;
    }
}

TEST_F(TruncatedPictureTest, AWholeJpegWithPaddingAfterItsEndLoadsQuietly) {
    std::vector<char> padded = readAsset("back_game.jpg");
    // The file no longer ends with the end marker, so a check of the last two bytes alone would
    // wrongly report it.
    padded.insert(padded.end(), 100, '\0');
    const std::vector<std::string> lines = loadCut(padded, padded.size(), file("padded.jpg"));
    // The message is evaluated only when the check fails, so front() isn't called on an empty
    // list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

} // namespace
