#include "game/LiveCameraManager.h"

#include "data/GameTag.h"

namespace game {

LiveCameraManager* LiveCameraManager::create() {
    return engine::createAutoreleased<LiveCameraManager>();
}

bool LiveCameraManager::init() {
    if (!BaseManager::init()) {
        return false;
    }
    initTag(data::GameTag::GAME_CLASS_LIVECAMERA_MANAGER);
    // The node stays at the origin so that the cameras' positions are screen positions.
    setTouchPos(engine::Vec2(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f), false);
    setTouchSize(engine::Size(getDisplayWidth(), getDisplayHeight()));
    return true;
}

} // namespace game
