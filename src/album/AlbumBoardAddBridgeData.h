#pragma once

#include "base/BaseContentAddBridgeData.h"
#include "engine/Geometry.h"

namespace data {
class BaseHamsterDataKeeper;
class HamsterBridgeData;
} // namespace data

namespace album {

// The layout of the grid: three boards a row, BOARD_SIZE apart, the first row on top; and the
// food of each board, in the catalogue order of the kind the grow page shows.
class AlbumBoardAddBridgeData : public BaseContentAddBridgeData {
public:
    static constexpr float BOARD_SIZE = 160.0f;
    static constexpr int COLUMN_NUM = 3;

    static AlbumBoardAddBridgeData* create();
    bool init() override;

    // Relative to the scroll list: index 0 top left (-160, 160), index 4 the centre.
    engine::Vec2 calcBoardPos(int index) const;
    // The shown kind's food at `index`, or nullptr.
    data::HamsterBridgeData* selectHamData(int index) const;
    // `data` must be an AlbumBoardBridgeData: sets its place and food.
    BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) override;

    // The keeper of the kind stored as the grow page in the scene, or nullptr (also for a stored
    // kind outside 0..4).
    static data::BaseHamsterDataKeeper* findShownKeeper(const engine::Node* scene);
};

} // namespace album
