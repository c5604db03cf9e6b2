/*
 * Sets up the list's scroll bar: its image, its track and a touch area wider than the thumb,
 * enabled for the harvest screen's start state.
 */
#include "neglect/NeglectHarvestBar.h"

#include "data/NeglectTag.h"
#include "data/State.h"

namespace neglect {

NeglectHarvestBar* NeglectHarvestBar::create() {
    return engine::createAutoreleased<NeglectHarvestBar>();
}

bool NeglectHarvestBar::init() {
    if (!BaseScrollBar::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_BAR);
    addEnableState(data::State::FLOW_NEGLECTHARVEST_START);
    createContentImage("bar_neglect.png");
    // The place follows the display size: with a height of 1136 the y is 568 + 254 = 822.
    setScrollBarData(BAR_TRACK_LENGTH, engine::Vec2(getDisplayEndWidth() - 40.0f,
                                                    getDisplayHeight() * 0.5f + 254.0f));
    // The thumb is narrow; the finger gets some room around it.
    extensionArea(engine::Size(40.0f, 40.0f));
    return true;
}

} // namespace neglect
