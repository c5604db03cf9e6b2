#pragma once

#include "base/NormalButton.h"

namespace game {

// Closes the offer panel without a reward.
class GameAdMovieCloseButton : public NormalButton {
public:
    static GameAdMovieCloseButton* create();
    bool init() override;

    // Back to play, unless the movie is already playing (it pays when it ends).
    void executeContent() override;
};

} // namespace game
