/*
 * Turns a tag into the matching button or panel of the harvest screen by looking it up in a table
 * of maker functions.
 */
#include "neglect/NeglectHarvestButtonCreator.h"

#include "data/NeglectTag.h"
#include "neglect/NeglectCloseButton.h"
#include "neglect/NeglectClosePanel.h"
#include "neglect/NeglectReceiveButton.h"

namespace neglect {

NeglectHarvestButtonCreator* NeglectHarvestButtonCreator::create() {
    return engine::createAutoreleased<NeglectHarvestButtonCreator>();
}

bool NeglectHarvestButtonCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_CREATOR_BUTTON);
    return true;
}

Actor* NeglectHarvestButtonCreator::createActor(int tag) {
    using data::NeglectTag;
    // Each row pairs a tag with the make function of one class, so a new button needs both its tag
    // and its class here. Being constexpr, the table is built once and not on each call.
    static constexpr MakerRow kTable[] = {
        {NeglectTag::NEGLECT_CLASS_PANEL_CLOSE, &make<NeglectClosePanel>},
        {NeglectTag::NEGLECT_CLASS_BUTTON_CLOSE, &make<NeglectCloseButton>},
        {NeglectTag::NEGLECT_CLASS_BUTTON_RECEIVE, &make<NeglectReceiveButton>},
    };
    return createFromTable(tag, kTable);
}

} // namespace neglect
