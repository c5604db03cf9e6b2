/*
 * Fills the album grid during loading: each call of prepareContentFactory makes one board through
 * the board creator, fills a record with its place and food, and gives the record to the board. It
 * finds the keeper, scroll manager, creator and layout data in the scene by tag, so those must be
 * in place before FLOW_ALBUM_LOAD.
 */
#include "album/AlbumBoardFactory.h"

#include "album/AlbumBoardAddBridgeData.h"
#include "album/AlbumBoardBridgeData.h"
#include "base/BaseCreator.h"
#include "base/BaseManager.h"
#include "base/ChildByTag.h"
#include "data/AlbumTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/State.h"
#include "engine/Log.h"

namespace album {

namespace {

using data::AlbumTag;

} // namespace

AlbumBoardFactory* AlbumBoardFactory::create() {
    return engine::createAutoreleased<AlbumBoardFactory>();
}

bool AlbumBoardFactory::init() {
    if (!BaseFactory::init()) {
        return false;
    }
    initTag(AlbumTag::ALBUM_CLASS_BOARD_FACTORY);
    addPrepareFactoryData(data::State::FLOW_ALBUM_LOAD);
    return true;
}

bool AlbumBoardFactory::prepareContentFactory(int index) {
    engine::Node* scene = getScene();
    data::BaseHamsterDataKeeper* keeper = AlbumBoardAddBridgeData::findShownKeeper(scene);
    // With 3 foods, indexes 0, 1 and 2 go on to make a board and 3 ends the work. A missing keeper
    // ends it at once, leaving no boards.
    if (keeper == nullptr || index >= keeper->getDataCount()) {
        engine::log("生成カウント %d", index);
        return true;
    }
    auto* manager = childByTag<BaseManager>(scene, AlbumTag::ALBUM_CLASS_BOARD_MANAGER_SCROLL);
    auto* creator = childByTag<BaseCreator>(scene, AlbumTag::ALBUM_CLASS_CREATOR_BOARD);
    auto* addData =
        childByTag<AlbumBoardAddBridgeData>(scene, AlbumTag::ALBUM_CLASS_BOARD_ADD_DATA);
    Actor* board = createContent(AlbumTag::ALBUM_CLASS_BOARD, manager, creator);
    AlbumBoardBridgeData* record = AlbumBoardBridgeData::create();
    if (board != nullptr && record != nullptr) {
        calcContentData(record, addData, index);
        board->setInitData(record);
    }
    // Counted even when the board or its record could not be made.
    addInitCount();
    return false;
}

} // namespace album
