#pragma once

#include "engine/SettingsStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data {

// What a sound save may hold under each key the game keeps: the key's stored type and the values
// the game itself ever writes there. A save carried in from outside is held to it key by key, so
// that nothing the game would not write itself reaches the store that way.
struct SaveKeyRange {
    engine::SettingsStore::Type type = engine::SettingsStore::Type::Int;
    // Numbers: the inclusive bounds; ints may also hold the unset marker -999 when `unsetAllowed`.
    double low = 0;
    double high = 0;
    bool unsetAllowed = false;
    // Strings: the longest text, in bytes, and, when not empty, the only texts allowed.
    std::size_t maxLength = 0;
    std::vector<std::string> texts;

    // The range of a stored key (a plain key, an indexed key such as "HamsterLevel_3", or a
    // food's "<save key>_count"), or nullptr for a key the game does not keep. The first call
    // reads the food list of the catalogue (its keepers are engine nodes, released at the next
    // pool drain).
    static const SaveKeyRange* find(const std::string& key);

    // Whether a whole number, a float or a text is one the game could have written here.
    bool holds(std::int64_t value) const;
    bool holds(float value) const;
    bool holds(const std::string& value) const;
    // "1..10", "-999 or 1..30", "at most 200 bytes": for messages.
    std::string describe() const;
};

} // namespace data
