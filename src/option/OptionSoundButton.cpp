/*
 * Switches the stored sound flag and makes the music follow at once. init() takes the button's
 * first look from the flag, and each press inverts the stored value, so the store is the only
 * state kept between presses.
 */
#include "option/OptionSoundButton.h"

#include "data/CommonDataKey.h"
#include "data/OptionTag.h"
#include "data/SoundData.h"
#include "data/State.h"
#include "lib/SingletonReadSaveData.h"
#include "lib/Sound.h"

namespace option {

OptionSoundButton* OptionSoundButton::create() {
    return engine::createAutoreleased<OptionSoundButton>();
}

bool OptionSoundButton::init() {
    if (!ToggleButton::init()) {
        return false;
    }
    initTag(data::OptionTag::OPTION_CLASS_BUTTON_SOUND);
    addEnableState(data::State::FLOW_OPTION_START);
    createButton("button_option_sound_off.png", "button_option_sound_on.png",
                 "button_option_sound_off.png");
    setButtonScale(BUTTON_SCALE);
    setButtonPosition(engine::Vec2(120.0f, getDisplayHeight() * 0.5f + 190.0f));
    setInitButton(getRead()->readBoolData(data::CommonDataKey::DATAKEY_BOOL_SOUND));
    return true;
}

void OptionSoundButton::executeContent() {
    const bool on = !getRead()->readBoolData(data::CommonDataKey::DATAKEY_BOOL_SOUND);
    // Stored before the music is touched, so whatever reads the flag from here on already finds
    // the new setting.
    writeBoolData(data::CommonDataKey::DATAKEY_BOOL_SOUND, on);
    if (on) {
        lib::Sound::playBGM(data::SoundData::BGM_GAME, true);
    } else {
        lib::Sound::stopBGM();
    }
}

} // namespace option
