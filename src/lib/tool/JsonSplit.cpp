/*
 * Collects parsed documents in the order they were opened and answers lookups by scanning them in
 * that order. Opening a file only loads its bytes and then takes the same path as a text in
 * memory. The parsed documents and their names sit in two parallel lists, and the last answer is
 * kept beside them.
 */
#include "lib/tool/JsonSplit.h"

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstdio>

namespace lib::tool {

namespace {

JsonSplit::JSON_DATA toJsonData(const engine::JsonMember& member) {
    JsonSplit::JSON_DATA field;
    field.name = member.name;
    const engine::JsonValue& value = member.value;
    if (value.isNumber()) {
        // "%g" never needs more than 13 characters for a finite double, so 32 are enough. 12.0
        // becomes "12", while 1234567 becomes "1.23457e+06".
        char text[32];
        std::snprintf(text, sizeof(text), "%g", value.asNumber());
        field.value = text;
        field.type = JsonSplit::JSON_TYPE_NUMBER;
    } else if (value.isBool()) {
        field.value = value.asBool() ? "TRUE" : "FALSE";
        field.type = JsonSplit::JSON_TYPE_BOOL;
    } else if (value.isString()) {
        field.value = value.asString();
        field.type = JsonSplit::JSON_TYPE_STRING;
    } else {
        field.value = "None";
        field.type = JsonSplit::JSON_TYPE_OTHER;
    }
    return field;
}

} // namespace

struct JsonSplit::Documents {
    std::vector<std::unique_ptr<engine::JsonDocument>> list;
    std::vector<std::string> sources; // the name each document was opened under
};

JsonSplit::JsonSplit() : documents_(std::make_unique<Documents>()) {}

// Defaulted here and not in the header, because the unique_ptr can delete Documents only where
// that type is complete.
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
    // A text that does not parse is logged by the reader with its place.
    std::unique_ptr<engine::JsonDocument> document = engine::JsonDocument::parse(text, source);
    if (!document) {
        return false;
    }
    // Lookups go by member name at the top level, so an array or a bare value there would have
    // nothing to find.
    if (!document->root().isObject()) {
        engine::log("JSONの一番上がオブジェクトでない %s", source.c_str());
        return false;
    }
    // Both lists grow together: index d must mean the same document in each.
    documents_->list.push_back(std::move(document));
    documents_->sources.push_back(source);
    return true;
}

std::vector<JsonSplit::JSON_DATA> JsonSplit::getJsonData(const std::string& key) {
    // This return comes before the clearing below, which is what keeps the previous answer
    // available after deleteJsonFile().
    if (documents_->list.empty()) {
        engine::log("JSONファイルがないよ。");
        return cache_;
    }
    cache_.clear();
    lastSource_.clear();
    for (std::size_t d = 0; d < documents_->list.size(); ++d) {
        const engine::JsonValue member = documents_->list[d]->root().find(key);
        if (!member.isValid()) {
            continue;
        }
        // Set before the type check, so a member that is not an object gives an empty answer but
        // still names its file.
        lastSource_ = documents_->sources[d];
        if (member.isObject()) {
            for (std::size_t i = 0; i < member.memberCount(); ++i) {
                cache_.push_back(toJsonData(member.member(i)));
            }
        } else {
            engine::log("JSONの %s がオブジェクトでない %s", key.c_str(), lastSource_.c_str());
        }
        // The first document with the key ends the search, even if its member was unusable; later
        // documents are not merged in.
        break;
    }
    return cache_;
}

std::vector<std::string> JsonSplit::getSourcesOf(const std::string& key) const {
    std::vector<std::string> sources;
    for (std::size_t d = 0; d < documents_->list.size(); ++d) {
        const engine::JsonValue root = documents_->list[d]->root();
        // Walks the members instead of using find(), which would give one hit per document and
        // hide repeated keys.
        for (std::size_t i = 0; i < root.memberCount(); ++i) {
            if (root.member(i).name == key) {
                sources.push_back(documents_->sources[d]);
            }
        }
    }
    return sources;
}

// cache_ is left alone on purpose of the lookup above: getJsonData() still returns it while no
// document is open.
void JsonSplit::deleteJsonFile() {
    documents_->list.clear();
    documents_->sources.clear();
    lastSource_.clear();
}

std::size_t JsonSplit::getDocumentCount() const {
    return documents_->list.size();
}

} // namespace lib::tool
