/*
 * Writes small picture files whose headers claim huge sizes and checks that Texture2D refuses them
 * with one log line naming the file. The builders put together just enough PNG or JPEG bytes for
 * the size to be read, with no picture data behind it. Each parameter pairs such bytes with a file
 * name, and the test writes them to a scratch file before loading. A last test loads a real
 * picture, so the limit cannot be met by refusing everything.
 */
#include "engine/Log.h"
#include "engine/Texture2D.h"

#include "SettingsStoreScratch.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Most significant byte first, as both formats store numbers: 100000 is 0x000186A0 and becomes 00
// 01 86 A0.
void put32(Bytes& b, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        b.push_back(static_cast<unsigned char>(v >> shift));
    }
}
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<unsigned char>(v >> 8));
    b.push_back(static_cast<unsigned char>(v));
}

// A PNG that is nothing but a signature and a header chunk: enough for a decoder to believe it.
Bytes pngClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length of the chunk's data alone: 4 bytes of width, 4 of height and the 5 that follow
    // them.
    put32(b, 13);
    b.insert(b.end(), {'I', 'H', 'D', 'R'});
    put32(b, width);
    put32(b, height);
    b.insert(b.end(), {8, 6, 0, 0, 0});
    put32(b, 0); // checksum, never reached
    return b;
}

// A JPEG whose frame header follows an application segment, as in files from cameras.
Bytes jpegClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes b = {0xFF, 0xD8, 0xFF, 0xE0};
    // A JPEG segment length counts its own two bytes: 2 + 14 = 16. A wrong value would send a
    // reader past the frame header.
    put16(b, 16);
    b.insert(b.end(), {'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0});
    b.insert(b.end(), {0xFF, 0xC0});
    // Again with the length field itself: 2 + 1 + 2 + 2 + 10 = 17.
    put16(b, 17);
    b.push_back(8);
    // JPEG stores the height before the width, the reverse of PNG.
    put16(b, height);
    put16(b, width);
    b.insert(b.end(), {3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1});
    b.insert(b.end(), {0xFF, 0xD9});
    return b;
}

struct HostileHeader {
    const char* name;
    const char* file;
    Bytes bytes;
};

void PrintTo(const HostileHeader& h, std::ostream* os) {
    *os << h.name;
}

class PictureHeaderTest : public SettingsStoreScratch,
                          public ::testing::WithParamInterface<HostileHeader> {};

TEST_P(PictureHeaderTest, AHugeClaimedSizeIsRefusedBeforeDecodingWithTheFileNamed) {
    const std::string path = file(GetParam().file);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(GetParam().bytes.data()),
               static_cast<std::streamsize>(GetParam().bytes.size()));
    engine::LogCapture capture;
    EXPECT_EQ(engine::Texture2D::createWithFile(path), nullptr);
    // Exactly one line: the refusal is not followed by a second message from a decoder.
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find(path), std::string::npos) << capture.lines()[0];
    EXPECT_NE(capture.lines()[0].find("more than the loader decodes"), std::string::npos)
        << capture.lines()[0];
}

// The cases reach the limit in different ways. 16 x 9000 is only 144,000 pixels, so a side alone
// must be enough to refuse it, while 8000 x 8000 has shorter sides but 64,000,000 pixels.
INSTANTIATE_TEST_SUITE_P(
    Headers, PictureHeaderTest,
    ::testing::Values(HostileHeader{"Png100000Square", "huge.png", pngClaiming(100000, 100000)},
                      HostileHeader{"PngOneWideRow", "wide.png", pngClaiming(0x7FFFFFFF, 1)},
                      HostileHeader{"PngTallerThanASide", "tall.png", pngClaiming(16, 9000)},
                      HostileHeader{"JpegMaxSides", "huge.jpg", jpegClaiming(65535, 65535)},
                      HostileHeader{"JpegTooManyPixels", "many.jpg", jpegClaiming(8000, 8000)}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PictureHeaderLimitTest, AGamesPicturesStillLoad) {
    const std::string path = std::string(HAMCAM_SOURCE_DIR) + "/assets/images/back_game.jpg";
    engine::Texture2D* texture = engine::Texture2D::createWithFile(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize().width, 342);
}

} // namespace
