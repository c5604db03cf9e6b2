/*
 * Looks up the player's texts and food names in JSON files, one set per language, and fills in the
 * templates. Everything read from a file goes through document(), which parses a file once and
 * keeps it. lookup() adds the rule that only strings count, and get() adds the fallback to
 * Japanese. shareText() brings the parts together: food name, template, number and fill().
 */
#include "lib/Texts.h"

#include "engine/FileUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"

#include <algorithm>
#include <map>
#include <memory>

namespace lib {

namespace {

using Code = Language::Code;

// One parsed file, kept once it has been read; a file not found yet is looked for again on the
// next use (the asset folder may be set later).
const engine::JsonDocument* document(const std::string& file) {
    // Parsed documents stay in this map, so pointers and JsonValues taken from them remain usable
    // after the call.
    static std::map<std::string, std::unique_ptr<engine::JsonDocument>> documents;
    auto it = documents.find(file);
    if (it != documents.end()) {
        return it->second.get();
    }
    const std::string text = engine::FileUtils::instance().getStringFromFile(file);
    if (text.empty()) {
        engine::log("文字のファイルがない %s", file.c_str());
        return nullptr;
    }
    auto parsed = engine::JsonDocument::parse(text, file);
    // A file that does not parse, or whose root is not an object, is not kept either: the next use
    // reads and logs it again.
    if (!parsed || !parsed->root().isObject()) {
        engine::log("文字のファイルが読めない %s", file.c_str());
        return nullptr;
    }
    return documents.emplace(file, std::move(parsed)).first->second.get();
}

std::string stringsFile(Code code) {
    return std::string("strings_") + Language::name(code) + ".json";
}

// A missing file, a missing key and a value that is not a string all give the same invalid
// JsonValue, so callers need one check.
engine::JsonValue lookup(std::string_view key, Code code) {
    const engine::JsonDocument* doc = document(stringsFile(code));
    if (doc == nullptr) {
        return {};
    }
    engine::JsonValue value = doc->root().find(key);
    return value.isString() ? value : engine::JsonValue{};
}

} // namespace

std::string Texts::get(std::string_view key) {
    return get(key, Language::current());
}

std::string Texts::get(std::string_view key, Code code) {
    engine::JsonValue value = lookup(key, code);
    // Japanese is the last resort, so a failed Japanese lookup is not repeated.
    if (!value.isValid() && code != Code::Ja) {
        value = lookup(key, Code::Ja);
    }
    if (!value.isValid()) {
        // A string_view need not end in a null, so its length is passed along with it.
        engine::log("文字がない %.*s", static_cast<int>(key.size()), key.data());
        return std::string(key);
    }
    return std::string(value.asString());
}

std::vector<std::pair<std::string, std::string>> Texts::table(Code code) {
    std::vector<std::pair<std::string, std::string>> rows;
    const engine::JsonDocument* doc = document(stringsFile(code));
    if (doc == nullptr) {
        return rows;
    }
    const engine::JsonValue root = doc->root();
    for (std::size_t i = 0; i < root.memberCount(); ++i) {
        const engine::JsonMember member = root.member(i);
        if (member.value.isString()) {
            rows.emplace_back(std::string(member.name), std::string(member.value.asString()));
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string Texts::foodName(const std::string& saveKey, long long count) {
    return foodName(saveKey, count, Language::current());
}

std::string Texts::foodName(const std::string& saveKey, long long count, Code code) {
    // Returns before a file is looked for, so Japanese logs no missing catalogue.
    if (code == Code::Ja) {
        return {};
    }
    const engine::JsonDocument* doc =
        document(std::string("catalogue_") + Language::name(code) + ".json");
    if (doc == nullptr) {
        return {};
    }
    const engine::JsonValue food = doc->root().find(saveKey);
    // Only a count of exactly 1 takes the singular; 0 and 5 both take "food_plural". A missing
    // form does not fall back to the other one.
    const engine::JsonValue name = food.find(count == 1 ? "food" : "food_plural");
    return name.isString() ? std::string(name.asString()) : std::string();
}

std::string Texts::shareText(const std::string& food, const std::string& saveKey, long long count,
                             const std::string& link) {
    return shareText(food, saveKey, count, link, Language::current());
}

std::string Texts::shareText(const std::string& food, const std::string& saveKey, long long count,
                             const std::string& link, Code code) {
    std::string name = foodName(saveKey, count, code);
    // The catalogue's name stands in whenever the language gives none, which for Japanese is
    // always.
    if (name.empty()) {
        name = food;
    }
    std::string text = get(count == 1 ? "share.tweet.one" : "share.tweet.other", code);
    // The food's name goes in last, so a brace in it is never taken for a field.
    text = fill(std::move(text), "{count}", number(count, code));
    text = fill(std::move(text), "{link}", link);
    return fill(std::move(text), "{food}", name);
}

// The search goes on behind the inserted value, so a value that contains `name` is not replaced
// again and the loop ends. `name` must not be empty, since an empty text is found at every
// position.
std::string Texts::fill(std::string text, std::string_view name, std::string_view value) {
    std::size_t at = 0;
    while ((at = text.find(name, at)) != std::string::npos) {
        text.replace(at, name.size(), value);
        at += value.size();
    }
    return text;
}

std::string Texts::number(long long value) {
    return number(value, Language::current());
}

std::string Texts::number(long long value, Code code) {
    std::string digits = std::to_string(value);
    if (code != Code::En) {
        return digits;
    }
    // Keeps the minus sign out of the grouping, so "-123" gets no comma after the sign.
    const std::size_t first = value < 0 ? 1 : 0;
    // Works from the right, so positions still to come are not shifted: "-1234567" becomes
    // "-1234,567" with at = 8, then "-1,234,567" with at = 5, and stops at 2.
    for (std::size_t at = digits.size(); at > first + 3; at -= 3) {
        digits.insert(at - 3, 1, ',');
    }
    return digits;
}

} // namespace lib
