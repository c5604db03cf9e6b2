#pragma once

#include "base/BaseCreator.h"

namespace staffroll {

// Makes the staff roll's credits and its dancing hamster.
class StaffRollCreator : public BaseCreator {
public:
    static StaffRollCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace staffroll
