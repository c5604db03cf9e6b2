/*
 * Maps the live-camera tags to maker functions in a constant table that createActor passes to the
 * base class lookup. The creator sets its own tag only after the base init has succeeded.
 */
#include "game/GameLiveCameraCreator.h"

#include "data/GameTag.h"
#include "game/LiveCameraAddBridgeData.h"
#include "game/LiveCameraButton.h"
#include "game/LiveCameraFactory.h"
#include "game/LiveCameraManager.h"

namespace game {

using data::GameTag;

GameLiveCameraCreator* GameLiveCameraCreator::create() {
    return engine::createAutoreleased<GameLiveCameraCreator>();
}

bool GameLiveCameraCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(GameTag::GAME_CLASS_CREATOR_LIVECAMERA);
    return true;
}

Actor* GameLiveCameraCreator::createActor(int tag) {
    // GameScene::createLiveCamera requests the manager, factory and layout data but not the
    // button, whose row serves requests made after that.
    static constexpr MakerRow kTable[] = {
        {GameTag::GAME_CLASS_LIVECAMERA_MANAGER, &make<LiveCameraManager>},
        {GameTag::GAME_CLASS_LIVECAMERA_FACTORY, &make<LiveCameraFactory>},
        {GameTag::GAME_CLASS_LIVECAMERA_BUTTON, &make<LiveCameraButton>},
        {GameTag::GAME_CLASS_LIVECAMERA_ADDDATA, &make<LiveCameraAddBridgeData>},
    };
    return createFromTable(tag, kTable);
}

} // namespace game
