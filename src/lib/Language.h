#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lib {

// The language the game speaks, and the one place that decides it: the player's stored choice,
// else the platform's preference the host hands over, else Japanese.
//
// The answer is fixed for a screen's life: it is worked out again only at a screen switch
// (refresh()), so a choice made on one screen shows from the next one on.
class Language {
public:
    enum class Code { Ja, En };

    // The player's choice, "ja" or "en". Kept outside the save-data key table: a save without it
    // means "no choice made", and nothing else changes.
    inline static const std::string DATAKEY_STR_LANGUAGE = "Language";

    // The asset generator's list of the pictures that hold text: each translation has its own
    // copy of them, in the asset folder named by the language ("en/images", "en/sheets").
    inline static const std::string TEXT_PICTURES_FILE = "text_pictures.json";

    // The language for the screen being built (worked out on first use). Working it out also
    // points the asset lookup at its pictures.
    static Code current();
    static bool isEnglish() { return current() == Code::En; }
    // Works the language out again from the store and the platform's preference; the scene
    // switcher calls it at every switch.
    static void refresh();

    // Stores the player's choice; it shows from the next screen switch on.
    static void choose(Code code);
    // The stored choice, or none when the save has no valid one.
    static std::optional<Code> stored();

    // What the platform prefers, handed over by the host before the game starts: the desktop's
    // --lang, else the user's locale; the web page's ?lang= or the browser's language. None
    // leaves the default. The language is worked out again on next use.
    static void setPlatformPreference(std::optional<Code> code);
    static std::optional<Code> platformPreference();

    // "ja" and "en" (the --lang values and the stored texts); anything else gives none.
    static std::optional<Code> parse(std::string_view text);
    static const char* name(Code code);
    // The locale's language the POSIX way: the first set and non-empty of LC_ALL, LC_MESSAGES,
    // LANG (each may be null); English for "en..." ("en_GB.UTF-8"), Japanese for anything else,
    // none when all three are unset or empty.
    static std::optional<Code> fromLocale(const char* lcAll, const char* lcMessages,
                                          const char* lang);
    // fromLocale() of this process's environment.
    static std::optional<Code> fromEnvironment();
};

} // namespace lib
