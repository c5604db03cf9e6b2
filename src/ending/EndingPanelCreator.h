#pragma once

#include "base/BaseCreator.h"

namespace ending {

// Makes the ending's panel stage: its factory, manager, add-data and the panels themselves.
class EndingPanelCreator : public BaseCreator {
public:
    static EndingPanelCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace ending
