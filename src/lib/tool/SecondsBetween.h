#pragma once

#include <cstdint>

namespace lib::tool {

// The seconds from `from` to `to` (to - from), negative when `to` is earlier. Computed in 64
// bits and held to the int64 range, so a stored time from a damaged save (the range's ends)
// gives a span that is merely very long instead of a wrapped one. Constant time.
std::int64_t secondsBetween(std::int64_t from, std::int64_t to);

} // namespace lib::tool
