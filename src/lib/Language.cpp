#include "lib/Language.h"

#include "lib/SingletonReadSaveData.h"
#include "lib/WriteSaveData.h"

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <cstdlib>
#include <set>
#include <string>

namespace lib {

namespace {

std::optional<Language::Code>& platform() {
    static std::optional<Language::Code> code;
    return code;
}

std::optional<Language::Code>& cached() {
    static std::optional<Language::Code> code;
    return code;
}

// The pictures that hold text, from the asset generator's list; read once found (the asset
// folders may be set after the first use).
const std::set<std::string>& translatedPictures() {
    static std::set<std::string> files;
    if (!files.empty()) {
        return files;
    }
    const std::string text =
        engine::FileUtils::instance().getStringFromFile(Language::TEXT_PICTURES_FILE);
    auto doc =
        text.empty() ? nullptr : engine::JsonDocument::parse(text, Language::TEXT_PICTURES_FILE);
    const engine::JsonValue list = doc ? doc->root().find("files") : engine::JsonValue{};
    if (!list.isArray()) {
        engine::log("文字のある絵の一覧が読めない %s", Language::TEXT_PICTURES_FILE.c_str());
        return files;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.at(i).isString()) {
            files.emplace(list.at(i).asString());
        }
    }
    return files;
}

// The pictures speak the language of the screens: a translation's copies of the pictures that
// hold text are looked for first.
void choosePictures(Language::Code code) {
    if (code == Language::Code::Ja) {
        engine::FileUtils::instance().setLanguageFolder("", {});
    } else {
        engine::FileUtils::instance().setLanguageFolder(Language::name(code), translatedPictures());
    }
}

void settle(Language::Code code) {
    cached() = code;
    choosePictures(code);
}

Language::Code decide() {
    if (auto chosen = Language::stored()) {
        return *chosen;
    }
    return platform().value_or(Language::Code::Ja);
}

} // namespace

Language::Code Language::current() {
    if (!cached()) {
        settle(decide());
    }
    return *cached();
}

void Language::refresh() {
    settle(decide());
}

void Language::choose(Code code) {
    WriteSaveData writer;
    writer.writeStringData(DATAKEY_STR_LANGUAGE, name(code));
}

std::optional<Language::Code> Language::stored() {
    // A key never written reads as "", which parses as no choice.
    return parse(SingletonReadSaveData::getInstance()->readStringData(DATAKEY_STR_LANGUAGE));
}

void Language::setPlatformPreference(std::optional<Code> code) {
    platform() = code;
    // Worked out again on next use, against the store as it is then.
    cached().reset();
}

std::optional<Language::Code> Language::platformPreference() {
    return platform();
}

std::optional<Language::Code> Language::parse(std::string_view text) {
    if (text == "ja") {
        return Code::Ja;
    }
    if (text == "en") {
        return Code::En;
    }
    return std::nullopt;
}

const char* Language::name(Code code) {
    return code == Code::En ? "en" : "ja";
}

std::optional<Language::Code> Language::fromLocale(const char* lcAll, const char* lcMessages,
                                                   const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        if (value == nullptr || *value == '\0') {
            continue;
        }
        return std::string_view(value).substr(0, 2) == "en" ? Code::En : Code::Ja;
    }
    return std::nullopt;
}

std::optional<Language::Code> Language::fromEnvironment() {
    return fromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace lib
