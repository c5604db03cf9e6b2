#pragma once

#include "base/NormalButton.h"

namespace game {

// Opens the tutorial over the home screen; on the very first visit it opens by itself shortly
// after the home screen starts.
class GameTutorialButton : public NormalButton {
public:
    // Seconds of play before the first-time tutorial opens.
    static constexpr float TUTORIAL_START_SEC = 0.3f;

    static GameTutorialButton* create();
    bool init() override;

    void executeContent() override;

    void updateGame(float seconds);

private:
    float elapsed_ = 0;
};

} // namespace game
