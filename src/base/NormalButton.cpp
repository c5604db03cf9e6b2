/*
 * Turns touches into a highlight, a press sound and, on a lift over the button, the content's
 * action. The lift alone decides: a touch that began elsewhere and slid on still acts.
 */
#include "base/NormalButton.h"

#include "data/SoundData.h"
#include "engine/Sprite.h"
#include "lib/Sound.h"

void NormalButton::playPressSound() {
    if (!soundOff_) {
        lib::Sound::playSound(data::SoundData::SOUND_BUTTON);
        sounded_ = true;
    }
}

void NormalButton::touchBeginInfo(engine::Vec2 p, int touchId) {
    if (isTouchButton(p)) {
        playPressSound();
        changeButtonImage(true);
    } else {
        changeButtonImage(false);
    }
}

void NormalButton::touchMoveInfo(engine::Vec2 p, int touchId) {
    if (isTouchButton(p)) {
        // A finger that stays on the button sounds once; one that slides back on sounds again.
        if (!sounded_) {
            playPressSound();
        }
        changeButtonImage(true);
    } else {
        changeButtonImage(false);
        sounded_ = false;
    }
}

void NormalButton::touchEndInfo(engine::Vec2 p, int touchId) {
    // Called here as well because changeButtonImage returns early on a disabled button; an enabled
    // one gets the release twice, so overrides must bear repeated calls.
    executeRollOnButton(false);
    changeButtonImage(false);
    if (isTouchButton(p)) {
        executeContent(p, "End");
    }
}

void NormalButton::changeButtonImage(bool pressed) {
    if (isDisableButton()) {
        return;
    }
    executeRollOnButton(pressed);
    if (getPressedImage() != nullptr) {
        getPressedImage()->setVisible(pressed);
    }
}
