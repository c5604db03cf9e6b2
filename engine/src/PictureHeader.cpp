#include "PictureHeader.h"

#include <cstring>

namespace engine::detail {

namespace {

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

bool isStartOfFrame(unsigned char marker) {
    // SOF0..SOF15 carry the frame size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding) share the range but are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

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
        const std::uint32_t length = bigEndian16(bytes + at + 2);
        if (length < 2) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // Length (2), precision (1), height (2), width (2).
            if (at + 9 > size || length < 7) {
                return std::nullopt;
            }
            return PictureSize{bigEndian16(bytes + at + 7), bigEndian16(bytes + at + 5)};
        }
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
    return std::nullopt;
}

const char* pictureFormatName(PictureFormat format) {
    return format == PictureFormat::Png ? "PNG" : "JPG";
}

std::string describeUnknownPicture(const unsigned char* bytes, std::size_t size) {
    struct Known {
        const char* magic;
        std::size_t length;
        const char* name;
    };
    static constexpr Known kKnown[] = {
        {"GIF87a", 6, "a GIF picture"},     {"GIF89a", 6, "a GIF picture"},
        {"BM", 2, "a BMP picture"},         {"P1", 2, "a PNM picture"},
        {"P2", 2, "a PNM picture"},         {"P3", 2, "a PNM picture"},
        {"P4", 2, "a PNM picture"},         {"P5", 2, "a PNM picture"},
        {"P6", 2, "a PNM picture"},         {"P7", 2, "a PAM picture"},
        {"RIFF", 4, "a RIFF file (WEBP?)"}, {"II*", 3, "a TIFF picture"},
        {"MM", 2, "a TIFF picture"},        {"qoif", 4, "a QOI picture"},
    };
    std::string what = "not a PNG or JPEG picture";
    if (bytes == nullptr || size == 0) {
        return what + " (empty)";
    }
    for (const Known& known : kKnown) {
        if (size >= known.length && std::memcmp(bytes, known.magic, known.length) == 0) {
            return what + " but " + known.name;
        }
    }
    static constexpr char kHex[] = "0123456789abcdef";
    what += " (it starts";
    for (std::size_t i = 0; i < size && i < 8; ++i) {
        what += ' ';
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
    return *format == PictureFormat::Png ? pngSize(bytes, size) : jpegSize(bytes, size);
}

bool pictureSizeAllowed(PictureSize size, std::string& why) {
    if (size.width == 0 || size.height == 0) {
        why = "its header gives an empty size";
        return false;
    }
    if (size.width > kMaxPictureSide || size.height > kMaxPictureSide ||
        std::uint64_t{size.width} * size.height > kMaxPicturePixels) {
        why = "its header claims " + std::to_string(size.width) + " x " +
              std::to_string(size.height) + " pixels, more than the loader decodes";
        return false;
    }
    return true;
}

} // namespace engine::detail
