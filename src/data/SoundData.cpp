/*
 * Builds both lists afresh on each call, copying the constants into strings. A constant added to
 * the class is not returned until it is listed here too.
 */
#include "data/SoundData.h"

namespace data {

std::vector<std::string> SoundData::loadBGMData() {
    return {BGM_GAME, BGM_STAR, BGM_STARSTORY};
}

std::vector<std::string> SoundData::loadSoundData() {
    return {SOUND_BUTTON,     SOUND_CHARGE,    SOUND_LEVELUP,    SOUND_FIRE_OK,     SOUND_FIRE_YEAH,
            SOUND_FIRE_READY, SOUND_FIRE,      SOUND_FIRE3_END,  SOUND_FOOD_KAJIRU, SOUND_FOOD_PAMU,
            SOUND_FOOD_MEN,   SOUND_FOOD_PERO, SOUND_FOOD_PUYON, SOUND_FOOD_SHRINK};
}

} // namespace data
