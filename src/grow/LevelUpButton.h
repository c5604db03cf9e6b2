#pragma once

#include "base/BasePourButton.h"

namespace grow {

// The button held to pour points into the page's kind's experience. It works only for an open
// kind, pauses from the very frame a level-up asks for its banner, and also commits as the
// screen starts to go.
class LevelUpButton : public BasePourButton {
public:
    LevelUpButton();

    static LevelUpButton* create();
    bool init() override;

    void onExitTransitionDidStart() override;

    void updateGame(float seconds);

protected:
    void addStoredExp(int amount) override;
    int expRoom() const override;
    bool isLevelClosed() const override;
    bool isPourPaused(int state) const override;

private:
    // The kind of the page this screen was built for: a page button writes the next page before
    // the screen goes, and what was poured belongs to this kind.
    int kind_ = 0;
};

} // namespace grow
