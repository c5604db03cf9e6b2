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

void put32le(Bytes& b, std::uint32_t v) {
    for (int shift = 0; shift <= 24; shift += 8) {
        b.push_back(static_cast<unsigned char>(v >> shift));
    }
}

// A RIFF container holding one WebP chunk of `kind` with the header bytes given.
Bytes webpWith(const char (&kind)[5], const Bytes& header) {
    Bytes b = {'R', 'I', 'F', 'F'};
    put32le(b, static_cast<std::uint32_t>(12 + header.size()));
    b.insert(b.end(), {'W', 'E', 'B', 'P'});
    b.insert(b.end(), kind, kind + 4);
    put32le(b, static_cast<std::uint32_t>(header.size()));
    b.insert(b.end(), header.begin(), header.end());
    return b;
}

// A lossless WebP header: signature, 14 bits each of width - 1 and height - 1, no pixels.
Bytes webpLosslessClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes header = {0x2f};
    put32le(header, (width - 1) | ((height - 1) << 14) | (1u << 28));
    header.insert(header.end(), 8, 0);
    return webpWith("VP8L", header);
}

// An extended WebP header: flags, then 24 bits each of canvas width - 1 and height - 1.
Bytes webpExtendedClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes header = {0x10, 0, 0, 0};
    for (std::uint32_t side : {width - 1, height - 1}) {
        header.insert(header.end(),
                      {static_cast<unsigned char>(side), static_cast<unsigned char>(side >> 8),
                       static_cast<unsigned char>(side >> 16)});
    }
    header.insert(header.end(), 4, 0);
    return webpWith("VP8X", header);
}

struct HostileHeader {
    const char* name;
    const char* file;
    Bytes bytes;
};

void PrintTo(const HostileHeader& h, std::ostream* os) {
    *os << h.name;
}

// Writes `bytes` to `path` and expects the picture refused before decoding, with one log line
// naming the file and giving `reason`.
void expectRefused(const std::string& path, const Bytes& bytes, const char* reason) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    engine::LogCapture capture;
    EXPECT_EQ(engine::Texture2D::createWithFile(path), nullptr);
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_NE(capture.lines()[0].find(path), std::string::npos) << capture.lines()[0];
    EXPECT_NE(capture.lines()[0].find(reason), std::string::npos) << capture.lines()[0];
}

class PictureHeaderTest : public SettingsStoreScratch,
                          public ::testing::WithParamInterface<HostileHeader> {};

TEST_P(PictureHeaderTest, AHugeClaimedSizeIsRefusedBeforeDecodingWithTheFileNamed) {
    expectRefused(file(GetParam().file), GetParam().bytes, "more than the loader decodes");
}

INSTANTIATE_TEST_SUITE_P(
    Headers, PictureHeaderTest,
    ::testing::Values(
        HostileHeader{"Png100000Square", "huge.png", pngClaiming(100000, 100000)},
        HostileHeader{"PngOneWideRow", "wide.png", pngClaiming(0x7FFFFFFF, 1)},
        HostileHeader{"PngTallerThanASide", "tall.png", pngClaiming(16, 9000)},
        HostileHeader{"JpegMaxSides", "huge.jpg", jpegClaiming(65535, 65535)},
        HostileHeader{"JpegTooManyPixels", "many.jpg", jpegClaiming(8000, 8000)},
        HostileHeader{"WebpLosslessMaxSides", "huge-webp.png", webpLosslessClaiming(16384, 16384)},
        HostileHeader{"WebpLosslessTallerThanASide", "tall.webp", webpLosslessClaiming(4, 9000)},
        HostileHeader{"WebpExtendedCanvas", "canvas.webp", webpExtendedClaiming(1 << 24, 1 << 24)}),
    [](const auto& test) { return std::string(test.param.name); });

// A GIF's signature and logical screen: the size its decoder would allocate for.
Bytes gifClaiming(std::uint16_t width, std::uint16_t height) {
    Bytes b = {'G', 'I', 'F', '8', '9', 'a'};
    b.insert(b.end(), {static_cast<unsigned char>(width), static_cast<unsigned char>(width >> 8),
                       static_cast<unsigned char>(height), static_cast<unsigned char>(height >> 8),
                       0x00, 0, 0});
    b.insert(b.end(), {0x2C, 0, 0, 0, 0});
    b.insert(b.end(), {static_cast<unsigned char>(width), static_cast<unsigned char>(width >> 8),
                       static_cast<unsigned char>(height), static_cast<unsigned char>(height >> 8),
                       0x00, 0x08, 0x02, 0x4C, 0x01, 0x00, 0x3B});
    return b;
}

// A BMP file and info header of 24 bits a pixel, followed by the pixels of one row at most.
Bytes bmpClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes b = {'B', 'M'};
    put32le(b, 0);  // file size, unchecked by readers
    put32le(b, 0);  // reserved
    put32le(b, 54); // pixel offset
    put32le(b, 40);
    put32le(b, width);
    put32le(b, height);
    b.insert(b.end(), {1, 0, 24, 0});
    for (int i = 0; i < 6; ++i) {
        put32le(b, 0);
    }
    b.insert(b.end(), 4 * 3, 0x80);
    return b;
}

Bytes pnmClaiming(const std::string& header) {
    Bytes b(header.begin(), header.end());
    b.insert(b.end(), 12, 0x80);
    return b;
}

// A RIFF file that is not a WebP (a WAV sound).
Bytes riffWave() {
    Bytes b = {'R', 'I', 'F', 'F'};
    put32le(b, 36);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    b.insert(b.end(), 24, 0);
    return b;
}

// Formats the game does not ship are refused by their content, whatever the file is called,
// before any decoder runs: their decoders have no size check in front of them.
class OtherPictureFormatTest : public SettingsStoreScratch,
                               public ::testing::WithParamInterface<HostileHeader> {};

TEST_P(OtherPictureFormatTest, IsRefusedByItsContentWithTheFileNamed) {
    expectRefused(file(GetParam().file), GetParam().bytes, "not a PNG, JPEG or WebP picture");
}

INSTANTIATE_TEST_SUITE_P(
    Formats, OtherPictureFormatTest,
    ::testing::Values(
        HostileHeader{"Gif12000SquareNamedPng", "huge-gif.png", gifClaiming(12000, 12000)},
        HostileHeader{"Gif1x1", "tiny.gif", gifClaiming(1, 1)},
        HostileHeader{"Bmp46000Square", "huge46000.bmp", bmpClaiming(46000, 46000)},
        HostileHeader{"Bmp100000SquareNamedPng", "huge-bmp.png", bmpClaiming(100000, 100000)},
        HostileHeader{"Bmp1x1", "tiny.bmp", bmpClaiming(1, 1)},
        HostileHeader{"Pnm100000Square", "huge.ppm", pnmClaiming("P6\n100000 100000\n255\n")},
        HostileHeader{"PnmNamedJpg", "huge-pnm.jpg", pnmClaiming("P5 100000 100000 255\n")},
        HostileHeader{"JpegStartWithoutMarker", "half.jpg", Bytes{0xFF, 0xD8, 0x00, 0x01}},
        HostileHeader{"RiffSoundNamedPng", "sound.png", riffWave()},
        HostileHeader{"Empty", "empty.png", Bytes{}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PictureHeaderLimitTest, AGamesPicturesStillLoad) {
    const std::string path = std::string(HAMCAM_SOURCE_DIR) + "/assets/images/back_game.jpg";
    engine::Texture2D* texture = engine::Texture2D::createWithFile(path);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getContentSize().width, 342);
    const std::string png = std::string(HAMCAM_SOURCE_DIR) + "/assets/images/back_album_panel.png";
    EXPECT_NE(engine::Texture2D::createWithFile(png), nullptr);
}

} // namespace
