#pragma once

#include <initializer_list>
#include <string>

namespace lib {

// The stored key of an indexed value: key + "_" + index, once per index in order
// ("HamsterLevel", {3} -> "HamsterLevel_3"; negative indices keep their minus sign).
std::string indexedKey(const std::string& key, int index);
std::string indexedKey(const std::string& key, std::initializer_list<int> indices);

} // namespace lib
