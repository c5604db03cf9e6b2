/*
 * Maps the tags of the list's parts to functions that make them, so the scene can ask for a part
 * by tag without knowing its class. A new part needs a row in this table as well as a request for
 * its tag.
 */
#include "neglect/NeglectHarvestScrollCreator.h"

#include "data/NeglectTag.h"
#include "neglect/NeglectHarvestAddBridgeData.h"
#include "neglect/NeglectHarvestBar.h"
#include "neglect/NeglectHarvestContent.h"
#include "neglect/NeglectHarvestFactory.h"
#include "neglect/NeglectHarvestScrollManager.h"

namespace neglect {

NeglectHarvestScrollCreator* NeglectHarvestScrollCreator::create() {
    return engine::createAutoreleased<NeglectHarvestScrollCreator>();
}

bool NeglectHarvestScrollCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::NeglectTag::NEGLECT_CLASS_CREATOR_SCROLL);
    return true;
}

Actor* NeglectHarvestScrollCreator::createActor(int tag) {
    using data::NeglectTag;
    // NEGLECT_CLASS_CONTENT is the one tag here that the scene does not ask for when it places the
    // list's parts.
    static constexpr MakerRow kTable[] = {
        {NeglectTag::NEGLECT_CLASS_MANAGER_SCROLL, &make<NeglectHarvestScrollManager>},
        {NeglectTag::NEGLECT_CLASS_FACTORY, &make<NeglectHarvestFactory>},
        {NeglectTag::NEGLECT_CLASS_ADD_DATA, &make<NeglectHarvestAddBridgeData>},
        {NeglectTag::NEGLECT_CLASS_CONTENT, &make<NeglectHarvestContent>},
        {NeglectTag::NEGLECT_CLASS_BAR, &make<NeglectHarvestBar>},
    };
    return createFromTable(tag, kTable);
}

} // namespace neglect
