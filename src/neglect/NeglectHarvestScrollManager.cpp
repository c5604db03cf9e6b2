/*
 * Sets up the idle-harvest list entirely in init(): the flow state it works in, a single column,
 * the bar and the geometry; the scrolling itself is left to the base class.
 */
#include "neglect/NeglectHarvestScrollManager.h"

#include "data/NeglectTag.h"
#include "data/State.h"
#include "neglect/NeglectHarvestAddBridgeData.h"

namespace neglect {

NeglectHarvestScrollManager* NeglectHarvestScrollManager::create() {
    return engine::createAutoreleased<NeglectHarvestScrollManager>();
}

bool NeglectHarvestScrollManager::init() {
    if (!BaseScrollManager::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL);
    addEnableState(data::State::FLOW_NEGLECTHARVEST_START);
    addAccelerationState(data::State::FLOW_NEGLECTHARVEST_START);
    setScrollWidthNum(1);
    setConstSpendMoveTime(0.01f);
    useBar();
    const float width = getDisplayWidth();
    const float height = getDisplayHeight();
    // All three values follow the display size: at 640 by 960 the touch position is (320, 520),
    // the touch size 540 by 470 and the start position (320, 675).
    setTouchPos(engine::Vec2(width * 0.5f, height * 0.5f + 40.0f), false);
    setTouchSize(engine::Size(width - 100.0f, height * 0.5f - 10.0f));
    setScrollStartPosition(engine::Vec2(width * 0.5f, height * 0.5f + 195.0f));
    // Taken from the class that owns the constant, so the spacing is not kept as a second number
    // here.
    setContentBetweenSpace(NeglectHarvestAddBridgeData::CONTENT_SPACE);
    return true;
}

} // namespace neglect
