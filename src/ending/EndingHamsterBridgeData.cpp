/*
 * The only code here builds an empty autoreleased record, with index 0, not last and no move.
 */
#include "ending/EndingHamsterBridgeData.h"

namespace ending {

EndingHamsterBridgeData* EndingHamsterBridgeData::create() {
    return engine::createAutoreleased<EndingHamsterBridgeData>();
}

} // namespace ending
