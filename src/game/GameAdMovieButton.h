#pragma once

#include "base/NormalButton.h"

namespace game {

// The reward-movie offer on the home screen. It shows during an offer window (a few camera
// taps after every tenth per open camera) until it is pressed; a press opens the offer panel.
// The offer can be taken once per window, also across restarts (the stored push flag).
class GameAdMovieButton : public NormalButton {
public:
    // Whether the offer window is open after `catches` camera taps with `cameras` open cameras
    // (fewer than 2 count as 2, more than the game has as its most).
    static bool isOfferWindow(int catches, int cameras);

    static GameAdMovieButton* create();
    bool init() override;

    // Opens the offer panel.
    void executeContent() override;

    bool isPressed() const { return pressed_; }

    void updateGame(float seconds);

private:
    void showOffer(bool shown);

    bool pressed_ = false;
};

} // namespace game
