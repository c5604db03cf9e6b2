/*
 * Configures the scrolling grid, which the base class then runs while the album is in its grid
 * state. The column count comes from AlbumBoardAddBridgeData, so layout and scrolling agree on it.
 */
#include "album/AlbumBoardScrollManager.h"

#include "album/AlbumBoardAddBridgeData.h"
#include "data/AlbumTag.h"
#include "data/State.h"

namespace album {

AlbumBoardScrollManager* AlbumBoardScrollManager::create() {
    return engine::createAutoreleased<AlbumBoardScrollManager>();
}

bool AlbumBoardScrollManager::init() {
    if (!BaseScrollManager::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_BOARD_MANAGER_SCROLL);
    addEnableState(data::State::FLOW_ALBUM_START);
    addAccelerationState(data::State::FLOW_ALBUM_START);
    useBar();
    setScrollWidthNum(AlbumBoardAddBridgeData::COLUMN_NUM);
    setConstSpendMoveTime(0.01f);
    const float width = getDisplayWidth();
    // The touch window and the scroll start share this point. For a display 640 wide, x is 320 and
    // the window is 320 + 200 = 520 wide.
    const engine::Vec2 centre(width * 0.5f, getDisplayHeight() * 0.5f + 40.0f);
    setTouchPos(centre, false);
    setTouchSize(engine::Size(width * 0.5f + 200.0f, 480.0f));
    setScrollStartPosition(centre);
    setContentBetweenSpace(ROW_SPACE);
    return true;
}

} // namespace album
