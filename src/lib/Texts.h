#pragma once

#include "lib/Language.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lib {

// The texts a player reads that are not baked into pictures, from one table per language
// ("strings_ja.json", "strings_en.json", made by the asset generator), and the English food
// names ("catalogue_en.json", keyed by the food's save key). Each file is read once, on first
// use, and kept for the process.
class Texts {
public:
    // The text under `key` in the current language; a key the English table lacks falls back to
    // the Japanese one, a key neither holds gives the key itself (logged).
    static std::string get(std::string_view key);
    static std::string get(std::string_view key, Language::Code code);

    // Every (key, text) of one language's table, in key order.
    static std::vector<std::pair<std::string, std::string>> table(Language::Code code);

    // The food's name in the current language for `count` pieces, or "" when the language has
    // no name file of its own (Japanese names come with the catalogue) or the key is not in it.
    static std::string foodName(const std::string& saveKey, long long count = 1);
    static std::string foodName(const std::string& saveKey, long long count, Language::Code code);

    // The album's share text: the language's template for one piece or many with {food},
    // {count} and {link} filled in. `food` is the catalogue's name, used when the language has
    // no name of its own for `saveKey`.
    static std::string shareText(const std::string& food, const std::string& saveKey,
                                 long long count, const std::string& link);
    static std::string shareText(const std::string& food, const std::string& saveKey,
                                 long long count, const std::string& link, Language::Code code);

    // `value` in decimal as the language writes it: English puts a comma between each group of
    // three digits from the right ("-1,234,567"), Japanese writes the plain digits.
    static std::string number(long long value);
    static std::string number(long long value, Language::Code code);

    // Every occurrence of `name` ("{food}") in `text` replaced by `value`, left to right.
    static std::string fill(std::string text, std::string_view name, std::string_view value);
};

} // namespace lib
