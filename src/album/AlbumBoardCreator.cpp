/*
 * Turns a class tag into a new album object: createActor hands a table of tag and maker pairs to
 * the base creator's lookup, so the code that asks names a part by its tag and needs no header of
 * it. AlbumScene asks for the scroll manager, factory, layout data, panel and bar, then for the
 * panel's parts; AlbumBoardFactory asks for the boards while the album loads.
 */
#include "album/AlbumBoardCreator.h"

#include "album/AlbumAllNumLabel.h"
#include "album/AlbumBoard.h"
#include "album/AlbumBoardAddBridgeData.h"
#include "album/AlbumBoardFactory.h"
#include "album/AlbumBoardScrollManager.h"
#include "album/AlbumEffectBackShine.h"
#include "album/AlbumPanelCloseButton.h"
#include "album/AlbumPanelLineButton.h"
#include "album/AlbumPanelTweetButton.h"
#include "album/AlbumPointLabel.h"
#include "album/AlbumScrollBar.h"
#include "album/AlbumViewPanel.h"
#include "album/AlbumViewPanelName.h"
#include "album/AlbumViewRare.h"
#include "data/AlbumTag.h"

namespace album {

AlbumBoardCreator* AlbumBoardCreator::create() {
    return engine::createAutoreleased<AlbumBoardCreator>();
}

bool AlbumBoardCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    // AlbumBoardFactory finds this creator in the scene by this tag, so the two must agree.
    initTag(data::AlbumTag::ALBUM_CLASS_CREATOR_BOARD);
    return true;
}

Actor* AlbumBoardCreator::createActor(int tag) {
    using data::AlbumTag;
    // A new part of the grid or panel needs a row here besides its entry in AlbumScene's lists.
    // The rows are constants, so the table is not rebuilt at each call.
    static constexpr MakerRow kTable[] = {
        {AlbumTag::ALBUM_CLASS_BOARD_MANAGER_SCROLL, &make<AlbumBoardScrollManager>},
        {AlbumTag::ALBUM_CLASS_BOARD_FACTORY, &make<AlbumBoardFactory>},
        {AlbumTag::ALBUM_CLASS_BOARD_ADD_DATA, &make<AlbumBoardAddBridgeData>},
        {AlbumTag::ALBUM_CLASS_BOARD, &make<AlbumBoard>},
        {AlbumTag::ALBUM_CLASS_VIEW_PANEL, &make<AlbumViewPanel>},
        {AlbumTag::ALBUM_CLASS_SCROLL_BAR, &make<AlbumScrollBar>},
        {AlbumTag::ALBUM_CLASS_EFFECT_BACK_SHINE, &make<AlbumEffectBackShine>},
        {AlbumTag::ALBUM_CLASS_VIEW_PANEL_NAME, &make<AlbumViewPanelName>},
        {AlbumTag::ALBUM_CLASS_VIEW_RARE, &make<AlbumViewRare>},
        {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_TWEET, &make<AlbumPanelTweetButton>},
        {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_CLOSE, &make<AlbumPanelCloseButton>},
        {AlbumTag::ALBUM_CLASS_BUTTON_PANEL_LINE, &make<AlbumPanelLineButton>},
        {AlbumTag::ALBUM_CLASS_LABEL_POINT, &make<AlbumPointLabel>},
        {AlbumTag::ALBUM_CLASS_LABEL_ALL_NUM, &make<AlbumAllNumLabel>},
    };
    return createFromTable(tag, kTable);
}

} // namespace album
