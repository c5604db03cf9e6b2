#include "ending/EndingStageManager.h"

#include "data/State.h"

namespace ending {

bool EndingStageManager::init() {
    if (!BaseManager::init()) {
        return false;
    }
    addEnableState(data::State::FLOW_ENDING_START);
    // The node stays at the origin, so the contents' positions are screen positions.
    const float width = getDisplayWidth();
    const float height = getDisplayHeight();
    setTouchPos(engine::Vec2(width * 0.5f, height * 0.5f), false);
    setTouchSize(engine::Size(width, height));
    return true;
}

} // namespace ending
