#pragma once

#include "base/NormalButton.h"

namespace star {

// Held down, pours points from the balance into the star's experience, at least a hundredth of
// the level's span a frame. What is poured stays pending until it is committed: when the finger
// leaves, at every level-up and when the screen goes. Each commit stores the balance with it, so
// the two never part.
class StarLevelUpButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.71875f;
    // Seconds between two charge sounds.
    static constexpr float CHARGE_SPACE = 0.5f;

    static StarLevelUpButton* create();
    bool init() override;

    void executeContent() override;
    using NormalButton::executeContent;
    void executeRollOnButton(bool pressed) override { pressed_ = pressed; }
    // A finger that moves while the button takes no touches (the level-up banner) or moves off
    // it has left it: pouring resumes only with a new touch.
    void touchMoveInfo(engine::Vec2 p, int touchId) override;

    // The amount of one frame: 0 without a point, else at least 1 and never more than the
    // balance, a hundredth of the span or what the bar still holds.
    int calcOnceExp() const;
    // Adds the pending experience to the stored total and stores the balance.
    void saveAddExp();
    int getPendingExp() const { return pendingExp_; }
    bool isPressed() const { return pressed_; }

    // The screen going also lets go: nothing poured is left behind.
    void onExit() override;

    void updateGame(float seconds);

private:
    void stopAbsorb();
    void showPressed(bool pressed);

    bool pressed_ = false;
    float chargeTimer_ = CHARGE_SPACE;
    int pendingExp_ = 0;
};

} // namespace star
