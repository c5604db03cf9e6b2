/*
 * Builds store keys by appending an underscore and a decimal number per index; an empty list
 * returns the key unchanged.
 */
#include "lib/SaveDataKey.h"

namespace lib {

std::string indexedKey(const std::string& key, int index) {
    return key + "_" + std::to_string(index);
}

std::string indexedKey(const std::string& key, std::initializer_list<int> indices) {
    std::string out = key;
    for (int index : indices) {
        out += "_";
        out += std::to_string(index);
    }
    return out;
}

} // namespace lib
