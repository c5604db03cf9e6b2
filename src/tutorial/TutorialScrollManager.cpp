/*
 * Configures the shared scroll manager as a single column of pages that reacts to touch across the
 * whole display once the tutorial's start state is reached.
 */
#include "tutorial/TutorialScrollManager.h"

#include "data/State.h"
#include "data/TutorialTag.h"

namespace tutorial {

TutorialScrollManager* TutorialScrollManager::create() {
    return engine::createAutoreleased<TutorialScrollManager>();
}

bool TutorialScrollManager::init() {
    if (!BaseScrollManager::init()) {
        return false;
    }
    initTag(data::TutorialTag::TUTORIAL_CLASS_MANAGER_SCROLL);
    addEnableState(data::State::FLOW_TUTORIAL_START);
    addAccelerationState(data::State::FLOW_TUTORIAL_START);
    setScrollWidthNum(1);
    setConstSpendMoveTime(0.01f);
    // Half of each display side: a 640 x 960 display gives (320, 480), used for both the touch
    // area and the scroll start.
    const engine::Vec2 centre(getDisplayWidth() * 0.5f, getDisplayHeight() * 0.5f);
    setTouchPos(centre);
    setTouchSize(engine::Size(getDisplayWidth(), getDisplayHeight()));
    setScrollStartPosition(centre);
    setContentBetweenSpace(0.0f);
    return true;
}

} // namespace tutorial
