/*
 * A tag is turned into an object of the panel stage through a fixed table. EndingScene lists the
 * factory, manager and add-data tags when it registers this creator, and EndingPanelFactory names
 * the creator and the panel's tag in its stage setup.
 */
#include "ending/EndingPanelCreator.h"

#include "data/EndingTag.h"
#include "ending/EndingPanelAddBridgeData.h"
#include "ending/EndingPanelContent.h"
#include "ending/EndingPanelFactory.h"
#include "ending/EndingPanelManager.h"

namespace ending {

EndingPanelCreator* EndingPanelCreator::create() {
    return engine::createAutoreleased<EndingPanelCreator>();
}

bool EndingPanelCreator::init() {
    if (!BaseCreator::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_CREATOR_PANEL);
    return true;
}

Actor* EndingPanelCreator::createActor(int tag) {
    using data::EndingTag;
    // Panels keep this plain tag, unlike hamsters, whose tag gains an index once they have their
    // record.
    static constexpr MakerRow kTable[] = {
        {EndingTag::ENDING_CLASS_PANEL_FACTORY, &make<EndingPanelFactory>},
        {EndingTag::ENDING_CLASS_PANEL_MANAGER, &make<EndingPanelManager>},
        {EndingTag::ENDING_CLASS_PANEL_ADD_DATA, &make<EndingPanelAddBridgeData>},
        {EndingTag::ENDING_CLASS_PANEL, &make<EndingPanelContent>},
    };
    return createFromTable(tag, kTable);
}

} // namespace ending
