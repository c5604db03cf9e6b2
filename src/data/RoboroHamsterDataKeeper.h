#pragma once

#include "data/BaseHamsterDataKeeper.h"

namespace data {

// The roboro hamster's foods (kind index 2).
class RoboroHamsterDataKeeper : public BaseHamsterDataKeeper {
public:
    static RoboroHamsterDataKeeper* create();
    bool init() override;
    void createHamstersData() override;
};

} // namespace data
