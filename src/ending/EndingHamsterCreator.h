#pragma once

#include "base/BaseCreator.h"

namespace ending {

// Makes the ending's hamster stage: its factory, manager, add-data and the hamsters themselves.
class EndingHamsterCreator : public BaseCreator {
public:
    static EndingHamsterCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace ending
