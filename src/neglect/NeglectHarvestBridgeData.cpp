/*
 * Makes the entry record, whose numbers start at 0 until the factory fills them in.
 */
#include "neglect/NeglectHarvestBridgeData.h"

namespace neglect {

NeglectHarvestBridgeData* NeglectHarvestBridgeData::create() {
    return engine::createAutoreleased<NeglectHarvestBridgeData>();
}

} // namespace neglect
