/*
 * Keeps the sound names in one place, as constants for single use and as two lists for loading,
 * music apart from effects. The constants are C strings, so == between two of them compares
 * addresses; compare them as std::string when the text matters.
 */
#pragma once

#include <string>
#include <vector>

namespace data {

// Names (without extension) of the music tracks and sound effects preloaded at boot.
class SoundData {
public:
    static constexpr const char* BGM_GAME = "bgm_game";
    static constexpr const char* BGM_STAR = "bgm_star";
    static constexpr const char* BGM_STARSTORY = "bgm_starstory";

    static constexpr const char* SOUND_BUTTON = "sound_button";
    static constexpr const char* SOUND_CHARGE = "sound_charge";
    // Constant and text do not always match word for word: this one has "eyecatch" in its text,
    // and SOUND_FIRE_OK has "starfire" where SOUND_FIRE_READY has plain "fire". Take the text from
    // the constant and do not build it from the name.
    static constexpr const char* SOUND_LEVELUP = "sound_eyecatch_levelup";
    static constexpr const char* SOUND_FIRE_OK = "sound_starfire_ok";
    static constexpr const char* SOUND_FIRE_YEAH = "sound_starfire_yeah";
    static constexpr const char* SOUND_FIRE_READY = "sound_fire_ready";
    static constexpr const char* SOUND_FIRE = "sound_fire";
    static constexpr const char* SOUND_FIRE3_END = "sound_starfire3_end";
    static constexpr const char* SOUND_FOOD_KAJIRU = "sound_food_kajiru";
    static constexpr const char* SOUND_FOOD_PAMU = "sound_food_pamu";
    static constexpr const char* SOUND_FOOD_MEN = "sound_food_men";
    static constexpr const char* SOUND_FOOD_PERO = "sound_food_pero";
    static constexpr const char* SOUND_FOOD_PUYON = "sound_food_puyon";
    static constexpr const char* SOUND_FOOD_SHRINK = "sound_food_shrink";

    // BGM_GAME, BGM_STAR, BGM_STARSTORY.
    static std::vector<std::string> loadBGMData();
    // SOUND_BUTTON to SOUND_FOOD_SHRINK, in the order above.
    static std::vector<std::string> loadSoundData();
};

} // namespace data
