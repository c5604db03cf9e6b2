#pragma once

#include "base/BaseButton.h"

// A two-state switch: every accepted lift flips it, runs its action and sounds. The pressed
// picture shows while it is on.
class ToggleButton : public BaseButton {
public:
    void touchBeginInfo(engine::Vec2 p, int touchId) override {}
    void touchMoveInfo(engine::Vec2 p, int touchId) override {}
    void touchEndInfo(engine::Vec2 p, int touchId) override;

    // Flips the state (the argument is the state before the flip), unless disabled or
    // inactive.
    void changeButtonImage(bool pressed) override;

    // The state the screen read from its setting.
    void setInitButton(bool on);
    bool isOn() const { return on_; }

private:
    bool on_ = false;
};
