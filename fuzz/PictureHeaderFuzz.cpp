// The picture loader's header check on any bytes: it must read no byte beyond the buffer and
// allow no size past the limits.
#include "PictureHeader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto claimed = engine::detail::pictureSizeFromHeader(data, size);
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
