#pragma once

#include "ending/EndingStageManager.h"

namespace ending {

// Holds the ending's panels.
class EndingPanelManager : public EndingStageManager {
public:
    static EndingPanelManager* create();
    bool init() override;
};

} // namespace ending
