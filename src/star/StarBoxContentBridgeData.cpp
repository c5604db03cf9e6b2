/*
 * Creates the autoreleased record that carries a cell's index to StarBoxContent.
 */
#include "star/StarBoxContentBridgeData.h"

namespace star {

StarBoxContentBridgeData* StarBoxContentBridgeData::create() {
    return engine::createAutoreleased<StarBoxContentBridgeData>();
}

} // namespace star
