/*
 * Tracks one touch by id: its starting point stays fixed while each move shifts the current
 * location into the previous one.
 */
#include "engine/Touch.h"

namespace engine {

Touch* Touch::create(int id, Vec2 location) {
    return createAutoreleased<Touch>(id, location);
}

bool Touch::init(int id, Vec2 location) {
    id_ = id;
    location_ = location;
    previous_ = location;
    start_ = location;
    return true;
}

void Touch::moveTo(Vec2 location) {
    previous_ = location_;
    location_ = location;
}

} // namespace engine
