#pragma once

#include "base/BaseButton.h"

// A button that highlights and sounds while a finger is on it and acts when the finger is
// lifted on it.
class NormalButton : public BaseButton {
public:
    void touchBeginInfo(engine::Vec2 p, int touchId) override;
    void touchMoveInfo(engine::Vec2 p, int touchId) override;
    void touchEndInfo(engine::Vec2 p, int touchId) override;

    void changeButtonImage(bool pressed) override;
    // Called as the button is pressed or released; nothing in the base.
    virtual void executeRollOnButton(bool pressed) {}

    // When on, the press sound is not played (buttons that play their own).
    void touchSoundOff(bool off) { soundOff_ = off; }
    bool isSounded() const { return sounded_; }

private:
    void playPressSound();

    bool sounded_ = false;
    bool soundOff_ = false;
};
