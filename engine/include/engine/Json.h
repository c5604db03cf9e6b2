#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct JsonMember;

// One value inside a parsed JsonDocument: a view, valid while the document lives. A
// default-made value stands for "nothing": it is of type None and every question about it
// answers empty, false or 0, so lookups can be chained without checks in between.
class JsonValue {
public:
    enum class Type { None, Null, Bool, Number, String, Array, Object };

    JsonValue() = default;

    Type type() const;
    bool isValid() const { return value_ != nullptr; }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isNumber() const { return type() == Type::Number; }
    bool isString() const { return type() == Type::String; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }

    // false unless a boolean.
    bool asBool() const;
    // 0 unless a number; integers beyond 2^53 lose precision.
    double asNumber() const;
    // Empty unless a string; the view may hold NULs written as \u0000.
    std::string_view asString() const;

    // An object's members in file order (0 for anything else). member() is O(1).
    std::size_t memberCount() const;
    JsonMember member(std::size_t index) const;
    // The first member called `name`, or nothing. Linear in the member count.
    JsonValue find(std::string_view name) const;

    // An array's elements (0 for anything else).
    std::size_t size() const;
    JsonValue at(std::size_t index) const;

private:
    friend class JsonDocument;
    explicit JsonValue(const void* value) : value_(value) {}
    const void* value_ = nullptr; // the reader's value, owned by the document
};

struct JsonMember {
    std::string_view name;
    JsonValue value;
};

// A parsed JSON text: a tree of objects, arrays, strings, numbers, booleans and nulls.
//
// Parsing is iterative (nesting depth costs heap, not stack, so a hostile file cannot overflow
// it), checks that every string is valid UTF-8, skips a leading UTF-8 byte-order mark and reads
// exactly the length given (a NUL inside the text is an error, not its end). A text that does
// not parse is logged with `source` and the byte offset of the fault.
class JsonDocument {
public:
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // Where and why a text did not parse: the byte offset from the start of the text as given
    // and the reader's words for the fault.
    struct Error {
        std::size_t offset = 0;
        std::string reason;
    };

    // The document, or nullptr (logged) when the text is not JSON. Linear in the text's length.
    static std::unique_ptr<JsonDocument> parse(std::string_view text, const std::string& source);
    // The same, also handing the fault to the caller (for a message that names its line).
    static std::unique_ptr<JsonDocument> parse(std::string_view text, const std::string& source,
                                               Error& error);

    JsonValue root() const;

private:
    JsonDocument();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
