/*
 * Recognises PNG, JPEG and WebP data by its first bytes and reads the picture's dimensions from
 * the header without decoding pixels. pictureFormatOf checks the signature, then
 * pictureSizeFromHeader passes the same bytes to that format's reader, which relies on the
 * signature and checks the further length it needs. The limits are not applied on that path: a
 * caller passes the size to pictureSizeAllowed separately.
 */
#include "PictureHeader.h"

#include <cstring>

namespace engine::detail {

namespace {

// Each byte is widened to unsigned 32 bits before shifting, as a byte of 0x80 or more shifted by
// 24 would not fit a signed int. Bytes 00 00 02 80 give 640.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

std::uint32_t bigEndian16(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 8) | std::uint32_t{p[1]};
}

std::optional<PictureSize> pngSize(const unsigned char* bytes, std::size_t size) {
    // Signature (8), chunk length (4), "IHDR" (4), width (4), height (4).
    if (size < 24 || std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    return PictureSize{bigEndian32(bytes + 16), bigEndian32(bytes + 20)};
}

std::uint32_t littleEndian32(const unsigned char* p) {
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) |
           std::uint32_t{p[0]};
}

// The canvas size of a WebP file: lossless (VP8L), lossy (VP8) or extended (VP8X) as its first
// chunk says.
std::optional<PictureSize> webpSize(const unsigned char* bytes, std::size_t size) {
    // "RIFF" (4), file size (4), "WEBP" (4), chunk kind (4), chunk size (4), then its header.
    if (size < 30) {
        return std::nullopt;
    }
    // Start of the first chunk's data. The furthest byte read below is chunk[9], byte 29 of the
    // file, which the 30-byte minimum covers.
    const unsigned char* chunk = bytes + 20;
    if (std::memcmp(bytes + 12, "VP8L", 4) == 0) {
        // Signature 0x2f, then 14 bits of width - 1 and 14 bits of height - 1, low bits first.
        if (chunk[0] != 0x2f) {
            return std::nullopt;
        }
        // For 640 x 960 the fields hold 639 and 959, so bits is 0x00EFC27F: the low 14 bits give
        // 0x27F + 1 = 640 and the next 14 give 0x3BF + 1 = 960. The four bits above them are
        // masked off.
        const std::uint32_t bits = littleEndian32(chunk + 1);
        return PictureSize{(bits & 0x3FFFu) + 1, ((bits >> 14) & 0x3FFFu) + 1};
    }
    if (std::memcmp(bytes + 12, "VP8 ", 4) == 0) {
        // Frame tag (3), start code 9d 01 2a, then 14 bits each of width and height.
        if (chunk[3] != 0x9d || chunk[4] != 0x01 || chunk[5] != 0x2a) {
            return std::nullopt;
        }
        // Unlike the other two kinds, the size is stored as it is, without the minus one. The mask
        // drops the top two bits of each field, which hold a scaling hint.
        return PictureSize{(chunk[6] | (std::uint32_t{chunk[7]} << 8)) & 0x3FFFu,
                           (chunk[8] | (std::uint32_t{chunk[9]} << 8)) & 0x3FFFu};
    }
    if (std::memcmp(bytes + 12, "VP8X", 4) == 0) {
        // Flags (4), then 24 bits each of canvas width - 1 and height - 1.
        const auto read24 = [](const unsigned char* p) {
            return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16);
        };
        // Bytes 7F 02 00 read as 639 and give 640. The added one means neither side can come out
        // as zero.
        return PictureSize{read24(chunk + 4) + 1, read24(chunk + 7) + 1};
    }
    return std::nullopt;
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0..SOF15 carry the frame size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding) share the range but are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the segments from just after the start-of-image marker to the first frame header. Other
// segments are jumped whole, so a thumbnail embedded in one is not mistaken for the picture
// itself.
std::optional<PictureSize> jpegSize(const unsigned char* bytes, std::size_t size) {
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xFF) {
            return std::nullopt;
        }
        unsigned char marker = bytes[at + 1];
        if (marker == 0xFF) {
            ++at; // fill byte
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            at += 2; // markers without a segment
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) {
            return std::nullopt; // end of picture or scan data before any frame header
        }
        // The length counts its own two bytes but not the marker, so a value below 2 is malformed.
        const std::uint32_t length = bigEndian16(bytes + at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // Length (2), precision (1), height (2), width (2).
            if (at + 9 > size || length < 7) {
                return std::nullopt;
            }
            // Height comes before width in the frame header. A height of 0 is passed on as read,
            // and pictureSizeAllowed refuses it.
            return PictureSize{bigEndian16(bytes + at + 7), bigEndian16(bytes + at + 5)};
        }
        // A segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20. Each jump is at
        // least 4 bytes, so the walk ends.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const unsigned char* bytes, std::size_t size) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes == nullptr) {
        return std::nullopt;
    }
    if (size >= 8 && std::memcmp(bytes, kPng, 8) == 0) {
        return PictureFormat::Png;
    }
    // Start-of-image, then the first marker.
    if (size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        return PictureFormat::Jpeg;
    }
    // RIFF is a container for other kinds of data too, so the form name at byte 8 has to match as
    // well.
    if (size >= 12 && std::memcmp(bytes, "RIFF", 4) == 0 &&
        std::memcmp(bytes + 8, "WEBP", 4) == 0) {
        return PictureFormat::Webp;
    }
    return std::nullopt;
}

const char* pictureFormatName(PictureFormat format) {
    switch (format) {
    case PictureFormat::Png:
        return "PNG";
    case PictureFormat::Jpeg:
        return "JPG";
    case PictureFormat::Webp:
        return "WEBP";
    }
    return "";
}

std::string describeUnknownPicture(const unsigned char* bytes, std::size_t size) {
    struct Known {
        const char* magic;
        std::size_t length;
        const char* name;
    };
    static constexpr Known kKnown[] = {
        {"GIF87a", 6, "a GIF picture"}, {"GIF89a", 6, "a GIF picture"},
        {"BM", 2, "a BMP picture"},     {"P1", 2, "a PNM picture"},
        {"P2", 2, "a PNM picture"},     {"P3", 2, "a PNM picture"},
        {"P4", 2, "a PNM picture"},     {"P5", 2, "a PNM picture"},
        {"P6", 2, "a PNM picture"},     {"P7", 2, "a PAM picture"},
        {"RIFF", 4, "a RIFF file"},     {"II*", 3, "a TIFF picture"},
        {"MM", 2, "a TIFF picture"},    {"qoif", 4, "a QOI picture"},
    };
    std::string what = "not a PNG, JPEG or WebP picture";
    if (bytes == nullptr || size == 0) {
        return what + " (empty)";
    }
    // The length test comes before memcmp so that a file shorter than the magic is not read past
    // its end. The first match wins.
    for (const Known& known : kKnown) {
        if (size >= known.length && std::memcmp(bytes, known.magic, known.length) == 0) {
            return what + " but " + known.name;
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    what += " (it starts";
    for (std::size_t i = 0; i < size && i < 8; ++i) {
        what += ' ';
        // High half first, so 0x1A is written as 1a; at most eight bytes are shown.
        what += kHex[bytes[i] >> 4];
        what += kHex[bytes[i] & 0x0F];
    }
    return what + ")";
}

std::optional<PictureSize> pictureSizeFromHeader(const unsigned char* bytes, std::size_t size) {
    const std::optional<PictureFormat> format = pictureFormatOf(bytes, size);
    if (!format) {
        return std::nullopt;
    }
    switch (*format) {
    case PictureFormat::Png:
        return pngSize(bytes, size);
    case PictureFormat::Jpeg:
        return jpegSize(bytes, size);
    case PictureFormat::Webp:
        return webpSize(bytes, size);
    }
    return std::nullopt;
}

// why is written only on refusal and otherwise keeps what the caller had in it.
bool pictureSizeAllowed(PictureSize size, std::string& why) {
    if (size.width == 0 || size.height == 0) {
        why = "its header gives an empty size";
        return false;
    }
    // Both limits matter: 8192 x 8192 passes the side test but has 67,108,864 pixels, over the
    // 33,554,432 allowed, while 8192 x 4096 meets that total exactly and is accepted. The product
    // is taken in 64 bits.
    if (size.width > kMaxPictureSide || size.height > kMaxPictureSide ||
        std::uint64_t{size.width} * size.height > kMaxPicturePixels) {
        why = "its header claims " + std::to_string(size.width) + " x " +
              std::to_string(size.height) + " pixels, more than the loader decodes";
        return false;
    }
    return true;
}

} // namespace engine::detail
