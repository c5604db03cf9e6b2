/*
 * The hamster stage is configured here and set going. init ties the stage to a saved flag that is
 * watched in FLOW_ENDING_START, then raises the flag itself; later hamsters raise it again from
 * their endMove.
 */
#include "ending/EndingHamsterFactory.h"

#include "data/DataKey.h"
#include "data/EndingTag.h"
#include "data/State.h"
#include "ending/EndingHamsterAddBridgeData.h"
#include "ending/EndingHamsterBridgeData.h"

namespace ending {

EndingHamsterFactory* EndingHamsterFactory::create() {
    return engine::createAutoreleased<EndingHamsterFactory>();
}

bool EndingHamsterFactory::init() {
    if (!EndingContentFactory::init()) {
        return false;
    }
    using data::EndingTag;
    initTag(EndingTag::ENDING_CLASS_HAMSTER_FACTORY);
    initStage({EndingTag::ENDING_CLASS_HAMSTER, EndingTag::ENDING_CLASS_HAMSTER_MANAGER,
               EndingTag::ENDING_CLASS_CREATOR_HAMSTER, EndingTag::ENDING_CLASS_HAMSTER_ADD_DATA,
               EndingHamsterAddBridgeData::CREATE_NUM});
    addAlwaysFactoryData(data::State::FLOW_ENDING_START,
                         data::DataKey::DATAKEY_BOOL_ENDING_HAMSTER);
    // No hamster exists yet to ask for the first one. Without this write none would arrive, and
    // the panels, which wait for the last hamster, would not start either.
    writeBoolData(data::DataKey::DATAKEY_BOOL_ENDING_HAMSTER, true);
    return true;
}

// The type must match what the add-data and EndingHamsterContent cast to; another record would
// fail their dynamic_cast.
BaseContentBridgeData* EndingHamsterFactory::createBridgeData() {
    return EndingHamsterBridgeData::create();
}

} // namespace ending
