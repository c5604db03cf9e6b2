#pragma once

#include "base/NormalButton.h"

namespace game {

// Takes the offer: plays the reward movie and pays when it has ended, or, when no movie is
// ready, shows a full-screen advert and pays at once. The points go to the pending points,
// replacing what was pending.
class GameAdMovieSeeButton : public NormalButton {
public:
    static GameAdMovieSeeButton* create();
    bool init() override;

    void executeContent() override;

    // A movie has been started and has not reported its end yet.
    bool isMoviePlaying() const { return playing_; }
    // The points of the panel's label (the table's, without a label).
    int getRewardPoint() const;

    // Every frame while a movie plays: pays and closes the panel once it has ended.
    void checkMovieEnd(float seconds);

private:
    void reward();

    bool playing_ = false;
};

} // namespace game
