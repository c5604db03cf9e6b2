#pragma once

#include "base/BaseTimeBar.h"
#include "lib/WriteSaveData.h"

namespace star {

// The level bar of the star being grown. Full, it levels the star up; at level 10 it stays full
// and, once the level-up banner is over, hands the screen over to the star stories.
class StarLevelBar : public BaseTimeBar, public lib::WriteSaveData {
public:
    static StarLevelBar* create();
    bool init() override;

    // Number of open stars 1..30.
    static int calcOpenStarNum();
    // The total at which the star reaches level index + 2 with `openNum` open; -1 past level 10.
    static int getStarExp(int index, int openNum);
    // The span of the stored level; -1 at level 10.
    static int calcMaxBarValue();
    // The progress within the stored level, from the stored total; -1 past every span.
    static int calcNowBarValue();

    // A level-up at 100: the pending experience is stored first, so that the new level is never
    // stored beside the old total; at level 10 the story flag is stored with the level, so that a
    // kill during the banner still leads to the stories.
    void execute(float percent) override;
    // The bar full and stopped, the story flag set and the switch to the first story; once.
    void handOverToStories();
    bool isHandOverDue() const { return handOverDue_; }

    void updateGame(float seconds);

private:
    // The first frame of play: full and stopped at level 10, else the progress of the total.
    void setUpBar();

    bool setUp_ = false;
    bool handOverDue_ = false;
    bool handedOver_ = false;
};

} // namespace star
