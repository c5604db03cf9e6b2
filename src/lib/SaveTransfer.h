#pragma once

#include "engine/SettingsStore.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lib {

// The player's save as a small JSON text that a player can carry from one machine (or browser)
// to another:
//
//   {
//     "format": "hamcam-save",
//     "formatVersion": 1,
//     "gameVersion": "1.0.0",
//     "keys": [
//       {"key": "HamsterLevel_0", "type": "int", "value": 3},
//       ...
//     ]
//   }
//
// one stored key a line, sorted by key. Reading checks the text whole before anything is used:
// the format and its version, and every key known to the game, stored with its own type, holding
// a value the game could have written itself, and given once; nothing else may stand in it.
class SaveTransfer {
public:
    static constexpr const char* FORMAT_NAME = "hamcam-save";
    static constexpr int FORMAT_VERSION = 1;

    // One key read back from a save file, ready to be stored.
    struct Value {
        std::string key;
        engine::SettingsStore::Type type = engine::SettingsStore::Type::Int;
        std::int64_t whole = 0; // int
        float real = 0;         // float
        bool flag = false;      // bool
        std::string text;       // string

        bool operator==(const Value&) const = default;
    };

    // The file's text for `entries` (as SettingsStore::entries() gives them). Linear in their size.
    static std::string write(const std::vector<engine::SettingsStore::Entry>& entries,
                             const std::string& gameVersion);

    // Reads a save file's text. True with `values` filled when the whole file is sound; false
    // with `error` saying what is wrong and where (the line of a fault in the JSON, else the key).
    static bool read(std::string_view text, const std::string& source, std::vector<Value>& values,
                     std::string& error);

    // Stores `values` in `store` in one commit; true when the commit took them. Keys absent from
    // `values` are left as they are, so the store should start empty.
    static bool store(const std::vector<Value>& values, engine::SettingsStore& store);
};

} // namespace lib
