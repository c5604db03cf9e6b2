/*
 * Sets up an actor that carries only its tag, with no picture, enabled state or scheduled update.
 */
#include "starstory/StarEarthBack.h"

#include "data/StarStoryTag.h"

namespace starstory {

StarEarthBack* StarEarthBack::create() {
    return engine::createAutoreleased<StarEarthBack>();
}

bool StarEarthBack::init() {
    if (!Actor::init()) {
        return false;
    }
    initTag(data::StarStoryTag::STARSTORY_CLASS_BACK_EARTH);
    return true;
}

} // namespace starstory
