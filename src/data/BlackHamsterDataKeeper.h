#pragma once

#include "data/BaseHamsterDataKeeper.h"

namespace data {

// The black hamster's foods (kind index 4).
class BlackHamsterDataKeeper : public BaseHamsterDataKeeper {
public:
    static BlackHamsterDataKeeper* create();
    bool init() override;
    void createHamstersData() override;
};

} // namespace data
