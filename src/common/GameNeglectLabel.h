#pragma once

#include "base/BaseLabelInfo.h"

namespace engine {
class Sprite;
}

namespace common {

// The badge on the home button: how many foods the hamsters gathered while the player was away.
// It counts again on the first frame of each stay on a screen with the bar and hides at 0.
class GameNeglectLabel : public BaseLabelInfo {
public:
    static constexpr int FONT_SIZE = 29;
    // Counts from here on show as OVER_TEXT.
    static constexpr int OVER_NUM = 100;
    static constexpr const char* OVER_TEXT = "99+";

    static GameNeglectLabel* create();
    bool init() override;

    // Shows the count: as it is below OVER_NUM, OVER_TEXT from there on.
    void updateInfo(int value) override;
    void updateInfo(const std::string& text) override;
    // The count shown last (0 before any).
    int getShownNumber() const { return getNumData(); }
    // The stored idle counts of the five kinds added up; a damaged count below 0 or above
    // MAX_NEGLECT adds no more than the game could have gathered.
    int sumNeglectFood() const;
    // Counts again on the next frame it acts in (the counts changed during the stay).
    void recount() { shown_ = false; }

    void updateGame(float seconds);

private:
    engine::Sprite* back_ = nullptr; // child, owned by the node tree
    bool shown_ = false;
};

} // namespace common
