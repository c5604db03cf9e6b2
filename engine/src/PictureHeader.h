#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::detail {

struct PictureSize {
    std::uint32_t width;
    std::uint32_t height;
};

// The largest picture the loader decodes: a side of 8192 pixels and 32 M pixels in all, far beyond
// any sheet or background of a 640 x 960 game and small enough that a hostile header cannot make
// the decoder ask for gigabytes.
inline constexpr std::uint32_t kMaxPictureSide = 8192;
inline constexpr std::uint64_t kMaxPicturePixels = 32ull * 1024 * 1024;

// The picture formats the loader decodes: the ones the game ships (WebP in the page's bundle, which
// keeps each picture's name but stores it as lossless WebP where that is smaller). Any other
// (GIF, BMP, PNM, TGA, ...) is refused whatever its name, so that no decoder without a size check
// ever runs.
enum class PictureFormat { Png, Jpeg, Webp };

// The format the file's first bytes show, or nullopt when they are not a PNG, JPEG or WebP
// signature.
std::optional<PictureFormat> pictureFormatOf(const unsigned char* bytes, std::size_t size);
// The format's name for log lines and the decoder ("PNG", "JPG", "WEBP").
const char* pictureFormatName(PictureFormat format);

// Why a file's first bytes are refused (for the log line): the format they look like when it is
// one of the common picture formats, else their first bytes in hex.
std::string describeUnknownPicture(const unsigned char* bytes, std::size_t size);

// The size a PNG, JPEG or WebP file claims in its header, read without decoding anything; nullopt
// for other formats and for headers too short or malformed to say. Reads at most `size` bytes.
std::optional<PictureSize> pictureSizeFromHeader(const unsigned char* bytes, std::size_t size);

// Whether a picture of that size may be decoded; when not, why (for the log line).
bool pictureSizeAllowed(PictureSize size, std::string& why);

} // namespace engine::detail
