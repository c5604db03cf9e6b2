#pragma once

#include "base/BaseTextSprite.h"

class BaseDigitBatchNode;

// The point balance of a screen that pours points into a level bar. It holds the balance it
// shows (loaded from the store on creation) and stores it 0.5 s after the last change, once at
// each level-up banner, whenever the pour button commits experience and when it leaves the
// scene.
class BasePointLabel : public BaseTextSprite {
public:
    // Seconds without a change before the balance is stored.
    static constexpr float SAVE_SPACE = 0.5f;
    static constexpr const char* CONFIRM_LEVELUP_UPDATE = "LevelUpUpdate";

    bool init() override;

    // Adds `add` to the balance (held to 0..MAX_TOTAL_POINT) and shows it; 0 just shows it.
    // Once frozen, the balance no longer changes.
    void updateInfo(int add) override;
    using BaseTextSprite::updateInfo;
    int getBalance() const { return balance_; }
    bool isDirty() const { return dirty_; }
    // Stores a changed balance at once.
    void saveBalance();

    void onExit() override;

    void updateGame(float seconds);

protected:
    // The screen's tag for the label, its pouring state and its level-up banner state; with
    // `floorStored` a negative stored balance is shown and held as 0.
    BasePointLabel(int tag, int startState, int levelUpState, bool floorStored);

    // The screen's digit sheets; called once by init().
    virtual BaseDigitBatchNode* createDigitBatchNode() const = 0;
    // Each frame in a state that is neither the pouring nor the banner state.
    virtual void updateOtherState(int state) {}
    // Changes from now on are ignored.
    void freezeBalance() { frozen_ = true; }

private:
    int tag_;
    int startState_;
    int levelUpState_;
    bool floorStored_;
    int balance_ = 0;
    bool dirty_ = false;
    bool frozen_ = false;
    float saveTimer_ = 0;
};
