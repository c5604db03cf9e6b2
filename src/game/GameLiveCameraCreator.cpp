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
    Actor* actor = nullptr;
    if (tag == GameTag::GAME_CLASS_LIVECAMERA_MANAGER) {
        actor = LiveCameraManager::create();
    } else if (tag == GameTag::GAME_CLASS_LIVECAMERA_FACTORY) {
        actor = LiveCameraFactory::create();
    } else if (tag == GameTag::GAME_CLASS_LIVECAMERA_BUTTON) {
        actor = LiveCameraButton::create();
    } else if (tag == GameTag::GAME_CLASS_LIVECAMERA_ADDDATA) {
        actor = LiveCameraAddBridgeData::create();
    }
    if (actor != nullptr) {
        initActor(actor);
    }
    return actor;
}

} // namespace game
