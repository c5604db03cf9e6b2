/*
 * Parses JSON text with RapidJSON and gives read-only access to the resulting tree. A JsonDocument
 * owns the tree, while each JsonValue is just a pointer into it, so values and the string views
 * taken from them must not outlive the document. Lookups that miss or meet the wrong type return
 * an empty value, zero or false, which lets callers chain them without checking each step.
 */
#include "engine/Json.h"

#include "engine/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace engine {

namespace {

// Iterative so that nesting depth costs heap, not stack; UTF-8 checked so that a broken name
// never reaches a label.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

// Editors on some systems save UTF-8 with a byte-order mark; it is not part of the JSON.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

const rapidjson::Value* valueOf(const void* value) {
    return static_cast<const rapidjson::Value*>(value);
}

} // namespace

JsonValue::Type JsonValue::type() const {
    // A null pointer means there is no value at all, which keeps a missing member (None) apart
    // from a member written as null (Null).
    const rapidjson::Value* v = valueOf(value_);
    if (v == nullptr) {
        return Type::None;
    }
    switch (v->GetType()) {
    case rapidjson::kNullType:
        return Type::Null;
    case rapidjson::kFalseType:
    case rapidjson::kTrueType:
        return Type::Bool;
    case rapidjson::kNumberType:
        return Type::Number;
    case rapidjson::kStringType:
        return Type::String;
    case rapidjson::kArrayType:
        return Type::Array;
    case rapidjson::kObjectType:
        return Type::Object;
    }
    return Type::None;
}

bool JsonValue::asBool() const {
    // The type is tested first because RapidJSON's getters assert on a value of another type.
    return isBool() && valueOf(value_)->GetBool();
}

double JsonValue::asNumber() const {
    // GetDouble also converts numbers stored as integers; beyond 2^53 an integer may be rounded.
    return isNumber() ? valueOf(value_)->GetDouble() : 0.0;
}

std::string_view JsonValue::asString() const {
    if (!isString()) {
        return {};
    }
    const rapidjson::Value* v = valueOf(value_);
    return std::string_view(v->GetString(), v->GetStringLength());
}

std::size_t JsonValue::memberCount() const {
    return isObject() ? valueOf(value_)->MemberCount() : 0;
}

JsonMember JsonValue::member(std::size_t index) const {
    // Covers non-objects too, since their memberCount() is 0.
    if (index >= memberCount()) {
        return {};
    }
    const auto it = valueOf(value_)->MemberBegin() + static_cast<std::ptrdiff_t>(index);
    return JsonMember{std::string_view(it->name.GetString(), it->name.GetStringLength()),
                      JsonValue(&it->value)};
}

JsonValue JsonValue::find(std::string_view name) const {
    if (!isObject()) {
        return {};
    }
    const rapidjson::Value* v = valueOf(value_);
    // With an explicit length: a name holding a NUL is matched whole.
    const rapidjson::Value key(rapidjson::StringRef(name.data(), name.size()));
    // When a name occurs twice, this finds one of the entries; member() still reaches both by
    // index.
    const auto it = v->FindMember(key);
    return it == v->MemberEnd() ? JsonValue() : JsonValue(&it->value);
}

std::size_t JsonValue::size() const {
    return isArray() ? valueOf(value_)->Size() : 0;
}

JsonValue JsonValue::at(std::size_t index) const {
    // As in member(), a value of the wrong type has size 0, so no index gets past this test.
    if (index >= size()) {
        return {};
    }
    return JsonValue(&(*valueOf(value_))[static_cast<rapidjson::SizeType>(index)]);
}

struct JsonDocument::Impl {
    rapidjson::Document document;
};

JsonDocument::JsonDocument() : impl_(std::make_unique<Impl>()) {}

JsonDocument::~JsonDocument() = default;

std::unique_ptr<JsonDocument> JsonDocument::parse(std::string_view text,
                                                  const std::string& source) {
    Error ignored;
    return parse(text, source, ignored);
}

std::unique_ptr<JsonDocument> JsonDocument::parse(std::string_view text, const std::string& source,
                                                  Error& error) {
    std::string_view body = text;
    if (body.starts_with(kUtf8Bom)) {
        body.remove_prefix(kUtf8Bom.size());
    }
    std::unique_ptr<JsonDocument> parsed(new JsonDocument());
    rapidjson::Document& document = parsed->impl_->document;
    // This form of Parse copies strings into the document, so the caller's text may be freed
    // afterwards.
    document.Parse<kParseFlags>(body.data(), body.size());
    if (document.HasParseError()) {
        // The offset counts from the start of the text as given, mark included.
        error.offset = document.GetErrorOffset() + (text.size() - body.size());
        error.reason = rapidjson::GetParseError_En(document.GetParseError());
        log("JSONが読めない %s (%zu バイト目): %s", source.c_str(), error.offset,
            error.reason.c_str());
        return nullptr;
    }
    return parsed;
}

JsonValue JsonDocument::root() const {
    // Converted to the base class while the type is still known, because valueOf() later casts
    // from void* straight to rapidjson::Value.
    const rapidjson::Value* top = &impl_->document;
    return JsonValue(top);
}

} // namespace engine
