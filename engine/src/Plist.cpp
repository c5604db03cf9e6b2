/*
 * Turns the text of an XML property list into a tree of PlistValue and reads the number strings of
 * sprite-sheet geometry. parsePlist lets pugixml build a document, takes the first element inside
 * the plist element and hands it to convert, which calls itself for nested dicts and arrays. A
 * failure at any depth ends the whole conversion: false travels up and the error text set at the
 * innermost point stays. The geometry parsers share one number scanner and need no XML.
 */
#include "Plist.h"

#include <pugixml.hpp>

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace engine::detail {

namespace {

// Appends to the keys and items of `out` without clearing them, so a caller passes a fresh value.
// After false, `out` may be partly filled.
bool convert(const pugi::xml_node& node, PlistValue& out, std::string& error, int depth) {
    // The conversion recurses once per level, and so do the value's copies and its destruction:
    // a bound keeps a hostile file from running the stack out.
    if (depth > kMaxPlistDepth) {
        error = "nested deeper than " + std::to_string(kMaxPlistDepth) + " levels";
        return false;
    }
    const std::string name = node.name();
    if (name == "dict") {
        out.type = PlistValue::Type::Dict;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("expected <key> in <dict>, found <") + child.name() + ">";
                return false;
            }
            // The value is the next element after the key; other nodes between them, such as
            // comments, are stepped over.
            pugi::xml_node value = child.next_sibling();
            while (value && value.type() != pugi::node_element) {
                value = value.next_sibling();
            }
            if (!value) {
                error = std::string("key ") + child.text().get() + " has no value";
                return false;
            }
            PlistValue item;
            if (!convert(value, item, error, depth + 1)) {
                return false;
            }
            // Both lists grow only after the value has converted, which keeps keys[i] and items[i]
            // a pair.
            out.keys.emplace_back(child.text().get());
            out.items.push_back(std::move(item));
            // Moves the loop onto the value, so that its step reaches the next key; otherwise the
            // value would be checked as a key.
            child = value;
        }
        return true;
    }
    if (name == "array") {
        out.type = PlistValue::Type::Array;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            PlistValue item;
            if (!convert(child, item, error, depth + 1)) {
                return false;
            }
            out.items.push_back(std::move(item));
        }
        return true;
    }
    out.text = node.text().get();
    if (name == "string" || name == "date" || name == "data") {
        out.type = PlistValue::Type::String;
    } else if (name == "integer" || name == "real") {
        out.type = name == "integer" ? PlistValue::Type::Integer : PlistValue::Type::Real;
        char* end = nullptr;
        out.number = std::strtod(out.text.c_str(), &end);
        // strtod leaves `end` at the start when the text does not begin with a number; an empty
        // text fails here too.
        if (end == out.text.c_str()) {
            error = "<" + name + "> holds no number: " + out.text;
            return false;
        }
    } else if (name == "true" || name == "false") {
        out.type = PlistValue::Type::Bool;
        out.boolean = name == "true";
    } else {
        error = "unknown element <" + name + ">";
        return false;
    }
    return true;
}

// Reads exactly `count` numbers separated by braces, commas and spaces.
bool parseNumbers(const std::string& text, float* values, int count) {
    const char* p = text.c_str();
    int found = 0;
    while (*p != '\0') {
        const unsigned char c = static_cast<unsigned char>(*p);
        // Braces count as plain separators, so "{{1,2},{3,4}}" and "1 2 3 4" give the same four
        // numbers.
        if (c == '{' || c == '}' || c == ',' || std::isspace(c) != 0) {
            ++p;
            continue;
        }
        char* end = nullptr;
        const float value = std::strtof(p, &end);
        // The count is checked before the store, so a surplus number fails instead of being
        // written past the end of `values`.
        if (end == p || found == count) {
            return false;
        }
        values[found++] = value;
        p = end;
    }
    return found == count;
}

} // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    if (type != Type::Dict) {
        return nullptr;
    }
    // A linear search in file order: of duplicate keys the first one wins.
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return &items[i];
        }
    }
    return nullptr;
}

bool parsePlist(const std::string& xml, PlistValue& root, std::string& error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        error = std::string("not XML: ") + parsed.description();
        return false;
    }
    pugi::xml_node top = doc.child("plist");
    if (!top) {
        error = "no <plist> element";
        return false;
    }
    pugi::xml_node value = top.first_child();
    while (value && value.type() != pugi::node_element) {
        value = value.next_sibling();
    }
    if (!value) {
        error = "empty <plist>";
        return false;
    }
    // convert appends, so whatever the caller's value held is dropped first.
    root = PlistValue();
    return convert(value, root, error, 1);
}

// `out` is written only when exactly two numbers were found; a failure leaves it as it was.
bool parsePlistVec2(const std::string& text, Vec2& out) {
    float v[2];
    if (!parseNumbers(text, v, 2)) {
        return false;
    }
    out = Vec2(v[0], v[1]);
    return true;
}

bool parsePlistRect(const std::string& text, Rect& out) {
    float v[4];
    if (!parseNumbers(text, v, 4)) {
        return false;
    }
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

} // namespace engine::detail
