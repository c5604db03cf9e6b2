/*
 * Only the panel stage's own tag is added; the enabled state and touch area come from the shared
 * stage manager.
 */
#include "ending/EndingPanelManager.h"

#include "data/EndingTag.h"

namespace ending {

EndingPanelManager* EndingPanelManager::create() {
    return engine::createAutoreleased<EndingPanelManager>();
}

bool EndingPanelManager::init() {
    if (!EndingStageManager::init()) {
        return false;
    }
    initTag(data::EndingTag::ENDING_CLASS_PANEL_MANAGER);
    return true;
}

} // namespace ending
