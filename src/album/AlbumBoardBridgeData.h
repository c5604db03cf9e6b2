#pragma once

#include "base/BaseContentBridgeData.h"
#include "engine/Ref.h"

namespace data {
class HamsterBridgeData;
}

namespace album {

// The record of one board: its place in the grid and the food it shows (none when the kind's
// list has no food at that index).
class AlbumBoardBridgeData : public BaseContentBridgeData {
public:
    static AlbumBoardBridgeData* create();

    data::HamsterBridgeData* getHamsterData() const { return food_.get(); }
    void setHamsterData(data::HamsterBridgeData* food);

private:
    // Held: the entry lives in the kind's keeper, which may go first when the scene ends.
    engine::RefPtr<data::HamsterBridgeData> food_;
};

} // namespace album
