/*
 * Creates the record that carries one camera's settings to its button.
 */
#include "game/LiveCameraBridgeData.h"

namespace game {

LiveCameraBridgeData* LiveCameraBridgeData::create() {
    return engine::createAutoreleased<LiveCameraBridgeData>();
}

} // namespace game
