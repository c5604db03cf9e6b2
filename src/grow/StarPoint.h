#pragma once

#include "base/BaseTextSprite.h"

namespace grow {

// The point balance of the grow screen. It holds the balance it shows (loaded from the store on
// creation) and stores it 0.5 s after the last change, once at each level-up banner, whenever
// the level-up button commits experience and when the screen goes.
class StarPoint : public BaseTextSprite {
public:
    // Seconds without a change before the balance is stored.
    static constexpr float SAVE_SPACE = 0.5f;
    static constexpr const char* CONFIRM_LEVELUP_UPDATE = "LevelUpUpdate";

    static StarPoint* create();
    bool init() override;

    // Adds `add` to the balance (held to 0..MAX_TOTAL_POINT) and shows it; 0 just shows it.
    // Once the screen has started to go, the balance no longer changes.
    void updateInfo(int add) override;
    using BaseTextSprite::updateInfo;
    int getBalance() const { return balance_; }
    bool isDirty() const { return dirty_; }
    // Stores a changed balance at once.
    void saveBalance();

    void onExitTransitionDidStart() override;
    void onExit() override;

    void updateGame(float seconds);

private:
    int balance_ = 0;
    bool dirty_ = false;
    bool leaving_ = false;
    float saveTimer_ = 0;
};

} // namespace grow
