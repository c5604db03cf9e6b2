/*
 * Finds the width and height of a PNG or JPEG from its first bytes, so that a picture can be
 * turned down before anything is decoded. The leading signature picks the format: a PNG has its
 * size at a fixed place, while a JPEG is walked segment by segment up to the frame header. A
 * second check then holds the size against the loader's limits.
 */
#include "PictureHeader.h"

#include <cstring>

namespace engine::detail {

namespace {

std::uint32_t bigEndian32(const unsigned char* p) {
    // Each byte is widened before the shift, as a plain byte would become a signed int and could
    // overflow at 24 bits. The bytes 0, 0, 2, 128 give 640.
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
    // The two fields fill bytes 16 to 23, hence the minimum of 24 above.
    return PictureSize{bigEndian32(bytes + 16), bigEndian32(bytes + 20)};
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0..SOF15 carry the frame size; C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // coding) share the range but are not frames.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> jpegSize(const unsigned char* bytes, std::size_t size) {
    // Skips the two-byte start marker that the caller has already matched.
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
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) {
            return std::nullopt;
        }
        if (isStartOfFrame(marker)) {
            // Length (2), precision (1), height (2), width (2).
            if (at + 9 > size || length < 7) {
                return std::nullopt;
            }
            // JPEG stores the height before the width, the reverse of PNG.
            return PictureSize{bigEndian16(bytes + at + 7), bigEndian16(bytes + at + 5)};
        }
        // The marker's two bytes are not part of the length: from 2, a length of 16 leads to 20.
        at += 2 + length;
    }
    return std::nullopt;
}

} // namespace

std::optional<PictureSize> pictureSizeFromHeader(const unsigned char* bytes, std::size_t size) {
    static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes == nullptr) {
        return std::nullopt;
    }
    if (size >= 8 && std::memcmp(bytes, kPng, 8) == 0) {
        return pngSize(bytes, size);
    }
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) {
        return jpegSize(bytes, size);
    }
    return std::nullopt;
}

bool pictureSizeAllowed(PictureSize size, std::string& why) {
    if (size.width == 0 || size.height == 0) {
        why = "its header gives an empty size";
        return false;
    }
    // Both limits are needed: 8192 x 8192 passes on each side but has twice the allowed pixels,
    // while 8192 x 4096 is exactly at the limit and passes.
    if (size.width > kMaxPictureSide || size.height > kMaxPictureSide ||
        std::uint64_t{size.width} * size.height > kMaxPicturePixels) {
        why = "its header claims " + std::to_string(size.width) + " x " +
              std::to_string(size.height) + " pixels, more than the loader decodes";
        return false;
    }
    return true;
}

} // namespace engine::detail
