#pragma once

#include "base/Actor.h"
#include "lib/WriteSaveData.h"

namespace harvest {

// The label hub: records the catch (the food's count and album flags and the points pending for
// the home screen) and fills the name plates, the badge and the two numbers.
class HarvestSelectLabel : public Actor, public lib::WriteSaveData {
public:
    static HarvestSelectLabel* create();
    bool init() override;

    void setInitData(BaseBridgeData* data) override;
    // Pieces gathered at a level: uniform over ceil(level / 2) .. 2 x level. A stored level
    // outside 1..10 counts as the nearest of the two.
    int calcRandomFoodNum(int level);
    // setInitData(data) on the scene child with the tag.
    void updateData(int tag, BaseBridgeData* data);
    // updateInfo(value) on the scene label with the tag.
    void updateLabel(int tag, int value);

    // The points a catch leaves pending: point x count, never below 0 and never above the
    // largest total (a catalogue point or count large enough to overflow would otherwise pay a
    // wrong amount).
    static int calcPendingPoint(int point, int count);
    // The food's new total count: never below 0, and held at the int range instead of wrapping.
    static int calcFoodCount(int stored, int count);
};

} // namespace harvest
