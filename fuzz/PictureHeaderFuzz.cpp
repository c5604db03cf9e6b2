// The picture loader's format and header checks on any bytes: they must read no byte beyond the
// buffer, allow no size past the limits, and read a size only from a PNG or JPEG.
#include "PictureHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto format = engine::detail::pictureFormatOf(data, size);
    const auto claimed = engine::detail::pictureSizeFromHeader(data, size);
    if (!format) {
        // Refused by content: the reason must say so, and no size may be read.
        if (claimed || engine::detail::describeUnknownPicture(data, size).empty()) {
            std::abort();
        }
        return 0;
    }
    if (!claimed) {
        return 0;
    }
    std::string why;
    if (engine::detail::pictureSizeAllowed(*claimed, why)) {
        const std::uint64_t pixels = std::uint64_t{claimed->width} * claimed->height;
        if (claimed->width > engine::detail::kMaxPictureSide ||
            claimed->height > engine::detail::kMaxPictureSide ||
            pixels > engine::detail::kMaxPicturePixels) {
            std::abort();
        }
    } else if (why.empty()) {
        std::abort();
    }
    return 0;
}
