/*
 * Turns the entries of a settings store into the save file's JSON text, and such a text back into
 * values a store can take. Writing builds the text by hand, one entry after another, in the order
 * given. Reading parses the text, checks the members of the root, then hands each element of
 * "keys" to readKey, which holds it against the key's data::SaveKeyRange. The first fault ends the
 * reading with a message, and the caller gets values only when every check has passed. store()
 * checks nothing itself, so it belongs after a read() that returned true.
 */
#include "lib/SaveTransfer.h"

#include "data/CommonDataKey.h"
#include "data/SaveKeyRange.h"
#include "engine/Json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace lib {

namespace {

using Type = engine::SettingsStore::Type;

// Escapes what JSON forbids raw inside a string: the quote, the backslash and bytes below 0x20.
// Other bytes are copied as they are, so UTF-8 text passes through unchanged.
void appendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative and would
        // count as below 0x20 without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// A float's stored text as a JSON value: a number when it is one JSON can hold ("inf" and "nan"
// cannot), else the text itself, which reading then refuses.
void appendFloat(std::string& out, const std::string& text) {
    // A number too large for a double, such as "1e999", comes back from strtod as infinity and is
    // quoted too. find_first_of looks for either letter, not for the word "in".
    if (std::isfinite(std::strtod(text.c_str(), nullptr)) &&
        text.find_first_of("in") == text.npos) {
        out += text;
    } else {
        appendQuoted(out, text);
    }
}

std::size_t lineOf(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    return 1 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n'));
}

std::string quoted(std::string_view text) {
    std::string out;
    appendQuoted(out, text);
    return out;
}

// Compares with the same typeName() texts that write() puts in the file, so both directions agree.
// An unknown name leaves `type` untouched.
bool typeOf(std::string_view name, Type& type) {
    for (Type t : {Type::Int, Type::Float, Type::Bool, Type::String}) {
        if (name == engine::SettingsStore::typeName(t)) {
            type = t;
            return true;
        }
    }
    return false;
}

// One element of "keys"; false with `error` naming the key (or the element's place).
bool readKey(engine::JsonValue element, std::size_t index, SaveTransfer::Value& value,
             std::string& error) {
    // Names the element by its place, counted from 1, until its key has been read and can be named
    // instead.
    const std::string place = "key number " + std::to_string(index + 1);
    if (!element.isObject()) {
        error = place + " is not an object";
        return false;
    }
    for (std::size_t m = 0; m < element.memberCount(); ++m) {
        const std::string_view name = element.member(m).name;
        if (name != "key" && name != "type" && name != "value") {
            error = place + " has an unknown member " + quoted(name);
            return false;
        }
    }
    const engine::JsonValue key = element.find("key");
    const engine::JsonValue type = element.find("type");
    const engine::JsonValue stored = element.find("value");
    // The value only has to be present here; which kind of JSON value it must be depends on the
    // key's type, checked further down.
    if (!key.isString() || !type.isString() || !stored.isValid()) {
        error = place + " needs \"key\" and \"type\" as texts and a \"value\"";
        return false;
    }
    value.key = std::string(key.asString());
    const std::string named = "key " + quoted(value.key);
    const data::SaveKeyRange* range = data::SaveKeyRange::find(value.key);
    if (range == nullptr) {
        error = named + " is not one the game keeps";
        return false;
    }
    // The range row decides the type, and the file's own "type" has to agree with it. An
    // unreadable type name ends the condition early, so value.type is compared only once it has
    // been set.
    if (!typeOf(type.asString(), value.type) || value.type != range->type) {
        error = named + " must be of type " + engine::SettingsStore::typeName(range->type) +
                ", not " + quoted(type.asString());
        return false;
    }
    const std::string outside = named + " must hold " + range->describe();
    switch (value.type) {
    case Type::Int: {
        const double number = stored.asNumber();
        // JSON numbers arrive as doubles: 3.0 equals its floor and passes, 3.5 does not. The size
        // limit has to come before the cast below, because casting a double outside the 64-bit
        // range is undefined.
        if (!stored.isNumber() || number != std::floor(number) || std::fabs(number) > 9.1e15) {
            error = named + " must hold a whole number";
            return false;
        }
        value.whole = static_cast<std::int64_t>(number);
        if (!range->holds(value.whole)) {
            error = outside;
            return false;
        }
        break;
    }
    case Type::Float: {
        const double number = stored.asNumber();
        // The range is tested on the float that will be stored, since narrowing from double can
        // round the number. A quoted "inf" or "nan" from appendFloat stops at isNumber().
        value.real = static_cast<float>(number);
        if (!stored.isNumber() || !range->holds(value.real)) {
            error = outside;
            return false;
        }
        break;
    }
    case Type::Bool:
        // Only a JSON true or false will do; a 0 or 1 is refused.
        if (!stored.isBool()) {
            error = outside;
            return false;
        }
        value.flag = stored.asBool();
        break;
    case Type::String:
        value.text = std::string(stored.asString());
        if (!stored.isString() || !range->holds(value.text)) {
            error = outside;
            return false;
        }
        break;
    }
    return true;
}

} // namespace

std::string SaveTransfer::write(const std::vector<engine::SettingsStore::Entry>& entries,
                                const std::string& gameVersion) {
    std::string out = "{\n  \"format\": ";
    appendQuoted(out, FORMAT_NAME);
    out += ",\n  \"formatVersion\": " + std::to_string(FORMAT_VERSION) + ",\n  \"gameVersion\": ";
    appendQuoted(out, gameVersion);
    out += ",\n  \"keys\": [";
    bool first = true;
    for (const engine::SettingsStore::Entry& entry : entries) {
        // The separator goes in front of each entry, so no comma is left after the last one.
        out += first ? "\n" : ",\n";
        first = false;
        out += "    {\"key\": ";
        appendQuoted(out, entry.key);
        out += ", \"type\": ";
        appendQuoted(out, engine::SettingsStore::typeName(entry.type));
        out += ", \"value\": ";
        // Int and Bool texts go in unquoted, so the entry's text must already be a valid JSON
        // number, true or false.
        switch (entry.type) {
        case Type::Int:
        case Type::Bool:
            out += entry.value;
            break;
        case Type::Float:
            appendFloat(out, entry.value);
            break;
        case Type::String:
            appendQuoted(out, entry.value);
            break;
        }
        out += "}";
    }
    // With no entries the list closes on its own line as "[]"; otherwise the bracket goes on a new
    // line.
    out += first ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

bool SaveTransfer::read(std::string_view text, const std::string& source,
                        std::vector<Value>& values, std::string& error) {
    // Cleared before the first check, so a false return leaves the caller an empty list and not
    // the values of an earlier read.
    values.clear();
    engine::JsonDocument::Error fault;
    const std::unique_ptr<engine::JsonDocument> document =
        engine::JsonDocument::parse(text, source, fault);
    if (!document) {
        error = "line " + std::to_string(lineOf(text, fault.offset)) + ": not JSON (" +
                fault.reason + ")";
        return false;
    }
    const engine::JsonValue root = document->root();
    if (!root.isObject()) {
        error = "not a save file: the text is not a JSON object";
        return false;
    }
    if (root.find("format").asString() != FORMAT_NAME) {
        error = "not a save file: \"format\" must be \"";
        error += FORMAT_NAME;
        error += '"';
        return false;
    }
    const engine::JsonValue version = root.find("formatVersion");
    // Only exactly FORMAT_VERSION passes. This comes before the search for unknown members, so a
    // file of another version is refused for its version and not for a member it may have added.
    if (!version.isNumber() || version.asNumber() != FORMAT_VERSION) {
        error = "\"formatVersion\" " + std::to_string(static_cast<long long>(version.asNumber())) +
                " is not one this game reads (it reads " + std::to_string(FORMAT_VERSION) + ")";
        return false;
    }
    if (!root.find("gameVersion").isString()) {
        error = "\"gameVersion\" must be a text";
        return false;
    }
    for (std::size_t m = 0; m < root.memberCount(); ++m) {
        const std::string_view name = root.member(m).name;
        if (name != "format" && name != "formatVersion" && name != "gameVersion" &&
            name != "keys") {
            error = "unknown member " + quoted(name);
            return false;
        }
    }
    const engine::JsonValue keys = root.find("keys");
    if (!keys.isArray()) {
        error = "\"keys\" must be a list";
        return false;
    }
    std::set<std::string> seen;
    // Gathers the values apart from the caller's list, which is filled only after the last check.
    std::vector<Value> read;
    read.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        Value value;
        if (!readKey(keys.at(i), i, value, error)) {
            return false;
        }
        // insert() reports false for a key already in the set. Without this, the later of two
        // values would silently win in store().
        if (!seen.insert(value.key).second) {
            error = "key " + quoted(value.key) + " stands twice";
            return false;
        }
        read.push_back(std::move(value));
    }
    // Without its version a save would be taken for a first start and set up from scratch.
    if (seen.count(data::CommonDataKey::DATAKEY_INT_VERSION) == 0) {
        error = "key " + quoted(data::CommonDataKey::DATAKEY_INT_VERSION) + " is missing";
        return false;
    }
    values = std::move(read);
    return true;
}

// The type picks which one field of the Value is used; the other fields still hold their defaults.
// The single commit comes after the last set.
bool SaveTransfer::store(const std::vector<Value>& values, engine::SettingsStore& store) {
    for (const Value& value : values) {
        switch (value.type) {
        case Type::Int:
            store.setInt64(value.key, value.whole);
            break;
        case Type::Float:
            store.setFloat(value.key, value.real);
            break;
        case Type::Bool:
            store.setBool(value.key, value.flag);
            break;
        case Type::String:
            store.setString(value.key, value.text);
            break;
        }
    }
    return store.commit();
}

} // namespace lib
