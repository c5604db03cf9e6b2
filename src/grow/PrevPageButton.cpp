/*
 * Sets up the page button at the left edge of the grow screen, the mirror of NextPageButton with a
 * step of -1 instead of 1.
 */
#include "grow/PrevPageButton.h"

#include "data/GrowTag.h"

namespace grow {

PrevPageButton* PrevPageButton::create() {
    return engine::createAutoreleased<PrevPageButton>();
}

bool PrevPageButton::init() {
    if (!GrowPageButton::init()) {
        return false;
    }
    initPageButton(data::GrowTag::GROW_CLASS_BUTTON_PREV, "prev",
                   engine::Vec2(70, getDisplayHeight() * 0.5f + 135), -1);
    return true;
}

} // namespace grow
