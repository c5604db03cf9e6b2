#pragma once

#include "base/BaseTextSprite.h"

namespace star {

// The point balance being spent. Changes are shown at once and stored 0.5 s after the last one,
// once at each level-up, whenever the poured experience is committed, and when the screen goes.
class StarPointLabel : public BaseTextSprite {
public:
    static constexpr float SAVE_SPACE = 0.5f;
    static constexpr const char* CONFIRM_LEVELUP_UPDATE = "LevelUpUpdate";

    static StarPointLabel* create();
    bool init() override;

    // Adds `add` to the balance (held to 0..MAX_TOTAL_POINT) and shows it; stored later.
    void updateInfo(int add) override;
    using BaseTextSprite::updateInfo;
    int getBalance() const { return balance_; }
    bool isDirty() const { return dirty_; }
    // Stores a changed balance now.
    void saveBalance();

    void onExit() override;

    void updateGame(float seconds);

private:
    int balance_ = 0;
    bool dirty_ = false;
    float saveTimer_ = 0;
};

} // namespace star
