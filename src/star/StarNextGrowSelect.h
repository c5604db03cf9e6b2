#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace star {

// Chooses the star to grow when none is chosen, then starts play. Before the ending only closed
// stars are drawn; after it any star may be. With every star open and the ending unseen (an
// ending cut off before its end) there is nothing to draw: the ending runs again instead.
class StarNextGrowSelect : public Actor, public lib::WriteSaveData {
public:
    static StarNextGrowSelect* create();
    bool init() override;

    // A star 1..30 by the rule above; INIT_VALUE when no star may be drawn.
    static int drawStar();
    // The stored star being grown, 1..30; INIT_VALUE when none is chosen or the stored number is
    // no star at all (which is then drawn again rather than drawn as a missing picture).
    static int readGrowStar();

    void updateGame(float seconds);

private:
    // Stores `star` as the one being grown, at level 1 with no experience and the first size.
    void startNewStar(int star);
};

} // namespace star
