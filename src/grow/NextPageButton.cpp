/*
 * Sets up the page button at the right edge of the grow screen, which steps one kind forward; the
 * paging itself is left to GrowPageButton.
 */
#include "grow/NextPageButton.h"

#include "data/GrowTag.h"

namespace grow {

NextPageButton* NextPageButton::create() {
    return engine::createAutoreleased<NextPageButton>();
}

bool NextPageButton::init() {
    if (!GrowPageButton::init()) {
        return false;
    }
    initPageButton(data::GrowTag::GROW_CLASS_BUTTON_NEXT, "next",
                   engine::Vec2(getDisplayEndWidth() - 70, getDisplayHeight() * 0.5f + 135), 1);
    return true;
}

} // namespace grow
