#pragma once

#include "base/BaseTimeBar.h"
#include "lib/WriteSaveData.h"

namespace grow {

// The level bar of the kind shown: its maximum is the experience the current level needs, its
// fill the experience gathered in it. Reaching 100 % levels the kind up.
class GrowLevelBar : public BaseTimeBar, public lib::WriteSaveData {
public:
    static GrowLevelBar* create();
    bool init() override;

    // T[index], the total experience at which `kind` reaches level index + 2; -1 for an index
    // outside 0..MAX_HAMSTER_LEVEL - 2 (no further level).
    static int getHamsterExp(int index, int kind);
    // The experience needed to leave `level`; -1 at the top level (or outside 1..9).
    static int calcMaxBarValue(int level, int kind);
    // The progress within its level of a total, found from the total alone; -1 past the table.
    static int calcNowBarValue(int total, int kind);

    // The fill reached the top: commits what the button poured, levels the kind up, refills the
    // bar for the new level and asks for the level-up banner.
    void execute(float percent) override;

    void updateGame(float seconds);

private:
    // Shows the stored level and total of the page's kind.
    void setUpBar();

    bool fullWhenStarted_ = false;
};

} // namespace grow
