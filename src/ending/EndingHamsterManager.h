#pragma once

#include "ending/EndingStageManager.h"

namespace ending {

// Holds the ending's hamsters.
class EndingHamsterManager : public EndingStageManager {
public:
    static EndingHamsterManager* create();
    bool init() override;
};

} // namespace ending
