#include "neglect/NeglectHarvestBridgeData.h"

#include "data/HamsterBridgeData.h"

namespace neglect {

NeglectHarvestBridgeData* NeglectHarvestBridgeData::create() {
    return engine::createAutoreleased<NeglectHarvestBridgeData>();
}

} // namespace neglect
