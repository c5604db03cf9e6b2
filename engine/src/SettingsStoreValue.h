#pragma once

#include "engine/SettingsStore.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::settings {

// A stored value; the alternative's index is its SettingsStore::Type. Whole numbers are held in
// 64 bits (times in seconds outlive 2038); reading one as an int saturates.
using Value = std::variant<std::int64_t, float, bool, std::string>;

SettingsStore::Type typeOf(const Value& value);
// Same type and the same bits: a float NaN equals itself, 0.0f and -0.0f differ.
bool sameValue(const Value& a, const Value& b);

// The value's text as kept in the file; fromText reads it back, nothing when the text is not one
// that toText writes for that type.
std::string toText(const Value& value);
std::optional<Value> fromText(SettingsStore::Type type, std::string_view text);
// The type whose typeName is name.
std::optional<SettingsStore::Type> typeFromName(std::string_view name);

// Reads the value as another type; the rules are listed in SettingsStore.h.
int asInt(const Value& value);
std::int64_t asInt64(const Value& value);
float asFloat(const Value& value);
bool asBool(const Value& value);
std::string asString(const Value& value);

} // namespace engine::settings
