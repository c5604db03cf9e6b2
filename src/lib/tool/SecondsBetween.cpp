#include "lib/tool/SecondsBetween.h"

#include <limits>

namespace lib::tool {

std::int64_t secondsBetween(std::int64_t from, std::int64_t to) {
    std::int64_t span = 0;
    if (__builtin_sub_overflow(to, from, &span)) {
        // Only spans between the far ends of the range overflow; their sign is to's side.
        return to > from ? std::numeric_limits<std::int64_t>::max()
                         : std::numeric_limits<std::int64_t>::min();
    }
    return span;
}

} // namespace lib::tool
