/*
 * Checks what the album's two share buttons send to the Java side, by tapping them and reading the
 * recorded bridge calls. A recorder has to run before the taps; each logged line is a method name
 * followed by tab-separated arguments, which the tests compare whole.
 */
#include "album/AlbumTestFixture.h"

#include "album/AlbumPanelShareButton.h"
#include "support/BridgeLogRecorder.h"

namespace hamcam::test {
namespace {

// The share buttons against the desktop activity in the real Java VM.
class AlbumShareBridgeTest : public AlbumTestFixture {
protected:
    std::vector<std::string> linesOf(const BridgeLogRecorder& bridge, const std::string& method) {
        std::vector<std::string> found;
        for (const std::string& line : bridge.lines()) {
            // Searching backwards from position 0 can match only at the line's start, and the
            // added tab keeps a longer method name with the same beginning from matching.
            if (line.rfind(method + "\t", 0) == 0) {
                found.push_back(line);
            }
        }
        return found;
    }
};

TEST_F(AlbumShareBridgeTest, TheTweetCarriesTheCountStoredAtTheTapInJapaneseAndTheLineCallNoText) {
    BridgeLogRecorder bridge;
    if (!bridge.start()) {
        GTEST_SKIP() << "no Java VM in this build";
    }
    catchFood("black_ago", 2);
    enterAlbum(kBlack);
    tapFood("black_ago");
    step(2);
    ASSERT_EQ(state(), State::FLOW_ALBUM_VIEW);
    album::AlbumBoard* board = boardOf("black_ago");
    ASSERT_NE(board, nullptr);
    const std::string name = board->getHamsterData()->getFood();
    // An empty name would let the tweet comparison below pass without showing that the food is
    // named.
    ASSERT_FALSE(name.empty());

    // A catch elsewhere while the panel is open (the store moved on): the text says 9, not 2.
    setCount("black_ago", 9);
    tap(onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET));
    step(2);
    tap(onPanel(AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE));
    step(2);

    const std::string path = album::AlbumPanelShareButton::getScreenshotPath();
    EXPECT_EQ(linesOf(bridge, "openTweetDialog"),
              (std::vector<std::string>{"openTweetDialog\t" + name +
                                        "を9個集めたよ。#ポルカノ ダウンロードURL【Android】" +
                                        HAMCAM_DOWNLOAD_LINK + "\t" + path}));
    // The two tabs in a row enclose the empty text argument; the picture path still follows as the
    // second one.
    EXPECT_EQ(linesOf(bridge, "openLineDialog"),
              (std::vector<std::string>{"openLineDialog\t\t" + path}));
    // Sharing leaves the panel open.
    EXPECT_EQ(state(), State::FLOW_ALBUM_VIEW);
}

} // namespace
} // namespace hamcam::test
