/*
 * Fills the bridge record of each grid cell with a position and a food. The stored grow page picks
 * the hamster kind, the kind gives the tag of its data keeper in the scene, and the keeper
 * supplies the food at the cell's index.
 */
#include "album/AlbumBoardAddBridgeData.h"

#include "album/AlbumBoardBridgeData.h"
#include "base/ChildByTag.h"
#include "data/AlbumTag.h"
#include "data/BaseHamsterDataKeeper.h"
#include "data/DataKey.h"
#include "data/HamsterDataAccessor.h"
#include "engine/Log.h"
#include "lib/SingletonReadSaveData.h"

namespace album {

AlbumBoardAddBridgeData* AlbumBoardAddBridgeData::create() {
    return engine::createAutoreleased<AlbumBoardAddBridgeData>();
}

bool AlbumBoardAddBridgeData::init() {
    if (!BaseContentAddBridgeData::init()) {
        return false;
    }
    initTag(data::AlbumTag::ALBUM_CLASS_BOARD_ADD_DATA);
    return true;
}

data::BaseHamsterDataKeeper* AlbumBoardAddBridgeData::findShownKeeper(const engine::Node* scene) {
    const int kind = lib::SingletonReadSaveData::getInstance()->readIntegerData(
        data::DataKey::DATAKEY_INT_GROW_PAGE);
    const int tag = data::HamsterDataAccessor::getHamsterDataTag(kind);
    // An empty image name marks a kind that does not exist, so the tag is not used for a lookup.
    if (data::HamsterDataAccessor::getHamsterImage(kind).empty()) {
        engine::log("図鑑のハムスターの種類がない %d", kind);
        return nullptr;
    }
    return childByTag<data::BaseHamsterDataKeeper>(scene, tag);
}

// Counts columns and rows from the centre cell, with y growing upwards: index 8 is column 2, row
// 2, giving (160, -160). Further rows continue downwards, so index 9 is at (-160, -320).
engine::Vec2 AlbumBoardAddBridgeData::calcBoardPos(int index) const {
    const int column = index % COLUMN_NUM;
    const int row = index / COLUMN_NUM;
    const int xindex = 1 - column;
    const int yindex = 1 - row;
    engine::log("Index:%d Xindex:%d Yindex:%d", index, xindex, yindex);
    return engine::Vec2(-static_cast<float>(xindex) * BOARD_SIZE,
                        static_cast<float>(yindex) * BOARD_SIZE);
}

data::HamsterBridgeData* AlbumBoardAddBridgeData::selectHamData(int index) const {
    data::BaseHamsterDataKeeper* keeper = findShownKeeper(getScene());
    return keeper != nullptr ? keeper->getData(index) : nullptr;
}

BaseContentBridgeData* AlbumBoardAddBridgeData::addContentBridgeData(BaseContentBridgeData* data,
                                                                     int index) {
    if (auto* board = dynamic_cast<AlbumBoardBridgeData*>(data)) {
        board->setContentPosition(calcBoardPos(index));
        // The food may be null, without a keeper for instance; the board then removes itself when
        // it receives the record.
        board->setHamsterData(selectHamData(index));
    }
    return data;
}

} // namespace album
