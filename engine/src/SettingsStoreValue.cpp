/*
 * Turns typed setting values into text and back, and reads a value of one type as another. Two
 * paths differ in strictness: fromText gives nothing for text that doesn't fit the requested type,
 * while the as... readers fall back to 0 or false when a string holds no number. Those readers
 * switch on the variant index and send strings through textWhole or textNumber, and floating-point
 * numbers bound for an integer through saturated. The functions share no state, so they can be
 * called in any order.
 */
#include "SettingsStoreValue.h"

#include "FloatText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace engine::settings {

namespace {

// The whole text must be one number that fits the type: from_chars stops at the first foreign
// character, so "12abc" leaves ptr short of end and is refused, as is an out-of-range number.
template <typename Number> std::optional<Number> parseWhole(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, number);
    if (ec != std::errc() || ptr != end || text.empty()) {
        return std::nullopt;
    }
    return number;
}

// The number a text stands for: a decimal or floating-point number, or 1 for "true".
std::optional<double> textNumber(std::string_view text) {
    if (text == "true") {
        return 1.0;
    }
    if (text == "false") {
        return 0.0;
    }
    if (const auto whole = parseWhole<long long>(text)) {
        return static_cast<double>(*whole);
    }
    return detail::parseFloating(text);
}

// Clamps to the range of Whole and otherwise drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
// NaN needs its own test because both limit comparisons are false for it and the cast would be
// undefined.
template <typename Whole> Whole saturated(double number) {
    if (std::isnan(number)) {
        return 0;
    }
    // The limits as doubles: for 64 bits the maximum rounds up to 2^63, so the comparison must
    // include equality to keep the cast defined.
    if (number >= static_cast<double>(std::numeric_limits<Whole>::max())) {
        return std::numeric_limits<Whole>::max();
    }
    if (number <= static_cast<double>(std::numeric_limits<Whole>::min())) {
        return std::numeric_limits<Whole>::min();
    }
    return static_cast<Whole>(number);
}

int saturatedInt(std::int64_t number) {
    if (number > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (number < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(number);
}

// A text's number as a whole number: whole texts exactly, others through double.
std::int64_t textWhole(std::string_view text) {
    // Going through double would lose digits above 2^53: "9007199254740993" would come back ending
    // in 992.
    if (const auto whole = parseWhole<std::int64_t>(text)) {
        return *whole;
    }
    return saturated<std::int64_t>(textNumber(text).value_or(0.0));
}

} // namespace

SettingsStore::Type typeOf(const Value& value) {
    // Relies on SettingsStore::Type numbering its enumerators in the order of Value's
    // alternatives; the switches on index() in this file depend on that order too.
    return static_cast<SettingsStore::Type>(value.index());
}

bool sameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    // The variant's own == would compare floats by value, making NaN differ from itself and the
    // two zeros equal. The index check above guarantees that b holds a float here.
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

std::string toText(const Value& value) {
    switch (value.index()) {
    case 0:
    case 1: {
        if (value.index() == 1) {
            return detail::floatText(std::get<float>(value));
        }
        // The longest 64-bit number, "-9223372036854775808", takes 20 characters, so to_chars
        // cannot run out of room. It writes no terminator; result.ptr marks the end.
        char buffer[32];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, std::get<std::int64_t>(value));
        return std::string(buffer, result.ptr);
    }
    case 2:
        return std::get<bool>(value) ? "true" : "false";
    default:
        return std::get<std::string>(value);
    }
}

std::optional<Value> fromText(SettingsStore::Type type, std::string_view text) {
    switch (type) {
    case SettingsStore::Type::Int:
        if (const auto number = parseWhole<std::int64_t>(text)) {
            return Value(*number);
        }
        return std::nullopt;
    case SettingsStore::Type::Float:
        if (const auto number = detail::parseFloatingFloat(text)) {
            return Value(*number);
        }
        return std::nullopt;
    case SettingsStore::Type::Bool:
        // Stricter than asBool: "1" is refused here.
        if (text == "true" || text == "false") {
            return Value(text == "true");
        }
        return std::nullopt;
    case SettingsStore::Type::String:
        return Value(std::string(text));
    }
    // Reached only when type holds a number outside the four enumerators.
    return std::nullopt;
}

std::optional<SettingsStore::Type> typeFromName(std::string_view name) {
    for (const SettingsStore::Type type :
         {SettingsStore::Type::Int, SettingsStore::Type::Float, SettingsStore::Type::Bool,
          SettingsStore::Type::String}) {
        if (name == SettingsStore::typeName(type)) {
            return type;
        }
    }
    return std::nullopt;
}

int asInt(const Value& value) {
    switch (value.index()) {
    case 0:
        return saturatedInt(std::get<std::int64_t>(value));
    case 1:
        return saturated<int>(std::get<float>(value));
    case 2:
        return std::get<bool>(value) ? 1 : 0;
    default:
        // Clamped in two stages, first to 64 bits and then to int: "3000000000" gives 2147483647.
        return saturatedInt(textWhole(std::get<std::string>(value)));
    }
}

std::int64_t asInt64(const Value& value) {
    switch (value.index()) {
    case 0:
        return std::get<std::int64_t>(value);
    case 1:
        return saturated<std::int64_t>(std::get<float>(value));
    case 2:
        return std::get<bool>(value) ? 1 : 0;
    default:
        return textWhole(std::get<std::string>(value));
    }
}

float asFloat(const Value& value) {
    switch (value.index()) {
    case 0:
        // Rounds beyond 24 significant bits: 16777217 becomes 16777216.
        return static_cast<float>(std::get<std::int64_t>(value));
    case 1:
        return std::get<float>(value);
    case 2:
        return std::get<bool>(value) ? 1.0f : 0.0f;
    default:
        return static_cast<float>(textNumber(std::get<std::string>(value)).value_or(0.0));
    }
}

bool asBool(const Value& value) {
    switch (value.index()) {
    case 0:
        return std::get<std::int64_t>(value) != 0;
    case 1:
        // Any nonzero float counts, so 0.5f is true although asInt gives 0 for it; NaN is true as
        // well, and -0.0f is false.
        return std::get<float>(value) != 0.0f;
    case 2:
        return std::get<bool>(value);
    default:
        return textNumber(std::get<std::string>(value)).value_or(0.0) != 0.0;
    }
}

std::string asString(const Value& value) {
    return toText(value);
}

} // namespace engine::settings
