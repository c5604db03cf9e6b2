/*
 * The panel stage is configured here but left waiting. Its saved flag is watched in
 * FLOW_ENDING_START and first raised by the fifth hamster's endMove, then by each panel except the
 * last when its time is up.
 */
#include "ending/EndingPanelFactory.h"

#include "data/DataKey.h"
#include "data/EndingTag.h"
#include "data/State.h"
#include "ending/EndingPanelAddBridgeData.h"
#include "ending/EndingPanelBridgeData.h"

namespace ending {

EndingPanelFactory* EndingPanelFactory::create() {
    return engine::createAutoreleased<EndingPanelFactory>();
}

bool EndingPanelFactory::init() {
    if (!EndingContentFactory::init()) {
        return false;
    }
    using data::EndingTag;
    initTag(EndingTag::ENDING_CLASS_PANEL_FACTORY);
    initStage({EndingTag::ENDING_CLASS_PANEL, EndingTag::ENDING_CLASS_PANEL_MANAGER,
               EndingTag::ENDING_CLASS_CREATOR_PANEL, EndingTag::ENDING_CLASS_PANEL_ADD_DATA,
               EndingPanelAddBridgeData::CREATE_NUM});
    addAlwaysFactoryData(data::State::FLOW_ENDING_START, data::DataKey::DATAKEY_BOOL_ENDING_PANEL);
    // A flag still true here would bring up the first panel while hamsters are sliding in.
    writeBoolData(data::DataKey::DATAKEY_BOOL_ENDING_PANEL, false);
    return true;
}

// The add-data and EndingPanelContent both cast to this type, so all three must change together.
BaseContentBridgeData* EndingPanelFactory::createBridgeData() {
    return EndingPanelBridgeData::create();
}

} // namespace ending
