/*
 * Provides the factory for a plain, autoreleased record without fields.
 */
#include "base/BaseBridgeData.h"

BaseBridgeData* BaseBridgeData::create() {
    return engine::createAutoreleased<BaseBridgeData>();
}
