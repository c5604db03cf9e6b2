/*
 * Closes the harvest when a touch ends on the screen, once the flow has reached its enabled state.
 * It then clears the pop flag and takes the scene off the stack.
 */
#include "harvest/HarvestHamsterManager.h"

#include "data/DataKey.h"
#include "data/HarvestTag.h"
#include "data/State.h"
#include "lib/SingletonChangeScene.h"

namespace harvest {

HarvestHamsterManager* HarvestHamsterManager::create() {
    return engine::createAutoreleased<HarvestHamsterManager>();
}

bool HarvestHamsterManager::init() {
    if (!BaseManager::init()) {
        return false;
    }
    initTag(data::HarvestTag::HARVEST_CLASS_HAMSTER_MANAGER);
    addEnableState(data::State::FLOW_HARVEST_START);
    // The node stays at the origin; only the touch area is centred.
    setTouchPos({getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f}, false);
    setTouchSize({getDisplayWidth(), getDisplayHeight()});
    return true;
}

void HarvestHamsterManager::touchEndInfo(engine::Vec2 p, int touchId) {
    // The state check keeps an early tap from closing the screen before the result is up.
    if (!isStateRegister() || !isTouchArea(p)) {
        return;
    }
    // Cleared before the pop is requested, so the flag is already false when the scene below
    // returns.
    writeBoolData(data::DataKey::DATAKEY_BOOL_LIVECAMERA_POP, false);
    getChangeScene()->popScene();
}

} // namespace harvest
