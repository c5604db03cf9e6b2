/*
 * Only the tag is added to the shared stage manager; panels use it to find the hamsters' parent in
 * the scene.
 */
#include "ending/EndingHamsterManager.h"

#include "data/EndingTag.h"

namespace ending {

EndingHamsterManager* EndingHamsterManager::create() {
    return engine::createAutoreleased<EndingHamsterManager>();
}

bool EndingHamsterManager::init() {
    if (!EndingStageManager::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_HAMSTER_MANAGER);
    return true;
}

} // namespace ending
