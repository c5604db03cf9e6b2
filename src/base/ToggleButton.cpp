/*
 * Flips a stored on/off state on a lift over the button, before running the action, so that
 * executeContent already reads the new state from isOn.
 */
#include "base/ToggleButton.h"

#include "data/SoundData.h"
#include "engine/Sprite.h"
#include "lib/Sound.h"

void ToggleButton::touchEndInfo(engine::Vec2 p, int touchId) {
    if (!isTouchButton(p)) {
        return;
    }
    changeButtonImage(on_);
    executeContent(p, "End");
    lib::Sound::playSound(data::SoundData::SOUND_BUTTON);
}

void ToggleButton::changeButtonImage(bool pressed) {
    if (isDisableButton()) {
        return;
    }
    on_ = !on_;
    if (getPressedImage() != nullptr) {
        getPressedImage()->setVisible(on_);
    }
}

// Sets the state directly, with no action, no sound and no check for a disabled button.
void ToggleButton::setInitButton(bool on) {
    on_ = on;
    if (getPressedImage() != nullptr) {
        getPressedImage()->setVisible(on);
    }
}
