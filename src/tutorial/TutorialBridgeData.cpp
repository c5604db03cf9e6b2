/*
 * Makes autoreleased page records, whose index is 0 until set.
 */
#include "tutorial/TutorialBridgeData.h"

namespace tutorial {

TutorialBridgeData* TutorialBridgeData::create() {
    return engine::createAutoreleased<TutorialBridgeData>();
}

} // namespace tutorial
