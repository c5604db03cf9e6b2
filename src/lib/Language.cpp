#include "lib/Language.h"

#include "lib/SingletonReadSaveData.h"
#include "lib/WriteSaveData.h"

#include <cstdlib>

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

Language::Code decide() {
    if (auto chosen = Language::stored()) {
        return *chosen;
    }
    return platform().value_or(Language::Code::Ja);
}

} // namespace

Language::Code Language::current() {
    if (!cached()) {
        cached() = decide();
    }
    return *cached();
}

void Language::refresh() {
    cached() = decide();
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
