/*
 * Hands out the base record through the engine's autorelease helper.
 */
#include "base/BaseContentBridgeData.h"

BaseContentBridgeData* BaseContentBridgeData::create() {
    return engine::createAutoreleased<BaseContentBridgeData>();
}
