#pragma once

#include "base/BaseContentAddBridgeData.h"
#include "engine/Geometry.h"

namespace ending {

// Where the five ending hamsters come from and how far they move: the top corners, the bottom
// corners, then the bottom centre, each sliding in from off screen.
class EndingHamsterAddBridgeData : public BaseContentAddBridgeData {
public:
    static constexpr int CREATE_NUM = 5;
    static constexpr int LAST_INDEX = CREATE_NUM - 1;
    static constexpr float MOVE_SEC = 0.8f;
    static constexpr float MOVE_EASE_RATE = 3.0f;

    static EndingHamsterAddBridgeData* create();
    bool init() override;

    // `data` must be an EndingHamsterBridgeData; fills in hamster `index`'s start, entry move,
    // index and last flag. An index outside 0..4 is logged and leaves the record as it was.
    BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) override;

    // Off screen, from the display's edges.
    engine::Vec2 calcStartPosition(int index) const;
    static engine::Vec2 getMoveBy(int index);
};

} // namespace ending
