#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace engine::detail {

// A value of an XML property list (the format of sprite-sheet descriptions).
struct PlistValue {
    enum class Type { None, String, Integer, Real, Bool, Dict, Array };

    Type type = Type::None;
    std::string text;  // strings, and the source text of numbers, dates and data
    double number = 0; // integers and reals
    bool boolean = false;
    std::vector<std::string> keys; // dict keys, parallel to `items`
    std::vector<PlistValue> items; // dict values or array elements

    // The value under `key` of a dict, or nullptr.
    const PlistValue* find(const std::string& key) const;
    bool isNumber() const { return type == Type::Integer || type == Type::Real; }
};

// How deep dicts and arrays may nest in a plist (the root counts 1). Sprite sheets use four levels.
inline constexpr int kMaxPlistDepth = 256;

// Parses the text of an XML plist; false with `error` set when it is not one or nests deeper
// than kMaxPlistDepth.
bool parsePlist(const std::string& xml, PlistValue& root, std::string& error);

// Geometry strings of sprite sheets: "{x,y}" and "{{x,y},{w,h}}". False when malformed.
bool parsePlistVec2(const std::string& text, Vec2& out);
bool parsePlistRect(const std::string& text, Rect& out);

} // namespace engine::detail
