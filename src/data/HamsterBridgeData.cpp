/*
 * Builds an empty food record, clearing its effect list once the base record has initialised.
 */
#include "data/HamsterBridgeData.h"

namespace data {

HamsterBridgeData* HamsterBridgeData::create() {
    return engine::createAutoreleased<HamsterBridgeData>();
}

bool HamsterBridgeData::init() {
    if (!BaseContentBridgeData::init()) {
        return false;
    }
    effectKind_.clear();
    return true;
}

} // namespace data
