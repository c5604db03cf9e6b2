/*
 * Carries a food to its board, holding a counted reference so that the food stays alive meanwhile.
 */
#include "album/AlbumBoardBridgeData.h"

#include "data/HamsterBridgeData.h"

namespace album {

AlbumBoardBridgeData* AlbumBoardBridgeData::create() {
    return engine::createAutoreleased<AlbumBoardBridgeData>();
}

void AlbumBoardBridgeData::setHamsterData(data::HamsterBridgeData* food) {
    food_ = engine::RefPtr<data::HamsterBridgeData>(food);
}

} // namespace album
