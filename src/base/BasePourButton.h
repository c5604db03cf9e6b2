#pragma once

#include "base/NormalButton.h"

// The button held to pour points from the balance into a level bar. While a finger stays on it,
// each frame moves about a hundredth of the level's need from the balance into the bar, with
// the point label, the remaining-experience label and the absorb sparkles following it; what is
// poured stays pending until it is committed (the finger lets go, a level-up, the screen going),
// when it is added to the stored experience and the balance is stored with it.
class BasePourButton : public NormalButton {
public:
    static constexpr float BUTTON_SCALE = 1.71875f;
    // Seconds between two charge sounds while pouring.
    static constexpr float CHARGE_SPACE = 0.5f;

    bool init() override;

    // A finger lifted on the button lets go.
    void executeContent() override;
    using NormalButton::executeContent;
    // On: the finger is on the button. Off: it let go.
    void executeRollOnButton(bool pressed) override;
    // A finger that moves off the button lets go even while the button takes no touches (the
    // level-up banner plays): pouring resumes only with a new touch.
    void touchMoveInfo(engine::Vec2 p, int touchId) override;

    // This frame's amount: about 1 % of the level's need, no more than the bar's room or the
    // balance, at least 1, and never past the top of the experience table; 0 with no balance,
    // with the table's top reached, or without the label or the bar.
    int calcOnceExp() const;
    // Adds the pending experience, if any, to the stored total and stores the balance with it.
    void saveAddExp();
    int getPendingExp() const { return pendingExp_; }
    bool isPressed() const { return pressed_; }

    // The screen going also lets go: nothing poured is left behind.
    void onExit() override;

protected:
    // Who the button is on its screen and how it meets the finger.
    struct Setup {
        int tag;
        // The one flow state the button pours in.
        int startState;
        // Tags of the point label, the level bar, the remaining-experience label and the absorb
        // factory on the same scene.
        int pointTag;
        int barTag;
        int remainTag;
        int absorbTag;
        // The charge-sound timer at creation: CHARGE_SPACE sounds the very first pouring frame.
        float firstChargeTimer;
        // Commit in the let-go itself rather than at the next frame's update.
        bool commitOnRelease;
        // Hide the pressed picture as the button turns off.
        bool unselectWhenOff;
    };

    explicit BasePourButton(const Setup& setup);

    // The experience committed: `amount` more than the stored total.
    virtual void addStoredExp(int amount) = 0;
    // What the experience table still takes above the stored total: its top (the total of the
    // last level) less that total; 0 or less once a total (a damaged one) reached the top.
    virtual int expRoom() const = 0;
    // No level left to fill: the top level, or nothing to grow.
    virtual bool isLevelClosed() const = 0;
    // The finger is down but pouring waits; by default in any state but the pouring one.
    virtual bool isPourPaused(int state) const;

    // One frame of pouring once the screen's own checks let the button work in `state`.
    void pourFrame(float seconds, int state);
    // The finger counts as lifted and what was poured is committed.
    void letGo();

private:
    // Stops the sparkles flowing into the centre.
    void stopAbsorb();

    Setup setup_;
    bool pressed_ = false;
    float chargeTimer_;
    int pendingExp_ = 0;
};
