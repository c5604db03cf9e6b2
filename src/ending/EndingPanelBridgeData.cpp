/*
 * The only code here builds an empty autoreleased record, with index 0, not last and zero seconds.
 */
#include "ending/EndingPanelBridgeData.h"

namespace ending {

EndingPanelBridgeData* EndingPanelBridgeData::create() {
    return engine::createAutoreleased<EndingPanelBridgeData>();
}

} // namespace ending
