#pragma once

#include "base/NormalButton.h"

namespace grow {

// The button held to pour points into the kind's experience. While a finger stays on it, each
// frame moves about a hundredth of the level's need from the balance into the bar; what is
// poured stays pending until the finger lets go (or a level-up, or the screen going), when it
// is added to the stored experience together with the stored balance.
class LevelUpButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.71875f;
    // Seconds between two charge sounds while pouring.
    static constexpr float CHARGE_SPACE = 0.5f;

    static LevelUpButton* create();
    bool init() override;

    // A finger lifted on the button lets go.
    void executeContent() override;
    using NormalButton::executeContent;
    // On: the finger is on the button. Off: it let go, and the pour is committed.
    void executeRollOnButton(bool pressed) override;
    // A finger that moves off the button lets go even while the button takes no touches (the
    // level-up banner plays).
    void touchMoveInfo(engine::Vec2 p, int touchId) override;

    // This frame's amount: about 1 % of the level's need, no more than the bar's room or the
    // balance, at least 1; 0 with no balance.
    int calcOnceExp() const;
    // Adds the pending experience, if any, to the stored total and stores the balance with it.
    void saveAddExp();
    int getPendingExp() const { return pendingExp_; }
    bool isPressed() const { return pressed_; }

    void onExitTransitionDidStart() override;
    void onExit() override;

    void updateGame(float seconds);

private:
    // Stops the sparkles flowing into the hamster.
    void stopAbsorb();

    // The kind of the page this screen was built for: a page button writes the next page before
    // the screen goes, and what was poured belongs to this kind.
    int kind_ = 0;
    bool pressed_ = false;
    float chargeTimer_ = 0;
    int pendingExp_ = 0;
};

} // namespace grow
