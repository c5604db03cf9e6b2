#include "lib/tool/JsonSplit.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdio>
#include <string_view>

namespace lib::tool {

namespace {

// Iterative so that nesting depth costs heap, not stack; UTF-8 checked so that a broken name
// never reaches a label.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;

// Editors on some systems save UTF-8 with a byte-order mark; it is not part of the JSON.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

JsonSplit::JSON_DATA toJsonData(const rapidjson::Value& name, const rapidjson::Value& value) {
    JsonSplit::JSON_DATA field;
    field.name.assign(name.GetString(), name.GetStringLength());
    if (value.IsNumber()) {
        char text[32];
        std::snprintf(text, sizeof(text), "%g", value.GetDouble());
        field.value = text;
        field.type = JsonSplit::JSON_TYPE_NUMBER;
    } else if (value.IsBool()) {
        field.value = value.GetBool() ? "TRUE" : "FALSE";
        field.type = JsonSplit::JSON_TYPE_BOOL;
    } else if (value.IsString()) {
        field.value.assign(value.GetString(), value.GetStringLength());
        field.type = JsonSplit::JSON_TYPE_STRING;
    } else {
        field.value = "None";
        field.type = JsonSplit::JSON_TYPE_OTHER;
    }
    return field;
}

} // namespace

struct JsonSplit::Documents {
    std::vector<std::unique_ptr<rapidjson::Document>> list;
};

JsonSplit::JsonSplit() : documents_(std::make_unique<Documents>()) {}

JsonSplit::~JsonSplit() = default;

JsonSplit* JsonSplit::create() {
    return engine::createAutoreleased<JsonSplit>();
}

bool JsonSplit::openJsonFile(const std::string& file) {
    auto& files = engine::FileUtils::instance();
    std::vector<unsigned char> bytes;
    if (!files.getFileData(file, bytes)) {
        // Missing catalogue files are expected on stripped builds; the lookups log the gap.
        return false;
    }
    return openJsonText(std::string(bytes.begin(), bytes.end()), file);
}

bool JsonSplit::openJsonText(const std::string& text, const std::string& source) {
    std::string_view body = text;
    if (body.starts_with(kUtf8Bom)) {
        body.remove_prefix(kUtf8Bom.size());
    }
    auto document = std::make_unique<rapidjson::Document>();
    // Parse with an explicit length: a NUL inside the text is an error, not the end.
    document->Parse<kParseFlags>(body.data(), body.size());
    if (document->HasParseError()) {
        engine::log("JSONが読めない %s (%zu バイト目): %s", source.c_str(),
                    document->GetErrorOffset() + (text.size() - body.size()),
                    rapidjson::GetParseError_En(document->GetParseError()));
        return false;
    }
    if (!document->IsObject()) {
        engine::log("JSONの一番上がオブジェクトでない %s", source.c_str());
        return false;
    }
    documents_->list.push_back(std::move(document));
    return true;
}

std::vector<JsonSplit::JSON_DATA> JsonSplit::getJsonData(const std::string& key) {
    if (documents_->list.empty()) {
        engine::log("JSONファイルがないよ。");
        return cache_;
    }
    cache_.clear();
    rapidjson::Value name(rapidjson::StringRef(key.data(), key.size()));
    for (const auto& document : documents_->list) {
        auto member = document->FindMember(name);
        if (member == document->MemberEnd()) {
            continue;
        }
        if (member->value.IsObject()) {
            for (const auto& field : member->value.GetObject()) {
                cache_.push_back(toJsonData(field.name, field.value));
            }
        } else {
            engine::log("JSONの %s がオブジェクトでない", key.c_str());
        }
        break;
    }
    return cache_;
}

void JsonSplit::deleteJsonFile() {
    documents_->list.clear();
}

std::size_t JsonSplit::getDocumentCount() const {
    return documents_->list.size();
}

} // namespace lib::tool
