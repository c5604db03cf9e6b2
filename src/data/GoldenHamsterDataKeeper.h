#pragma once

#include "data/BaseHamsterDataKeeper.h"

namespace data {

// The golden hamster's foods (kind index 0).
class GoldenHamsterDataKeeper : public BaseHamsterDataKeeper {
public:
    static GoldenHamsterDataKeeper* create();
    bool init() override;
    void createHamstersData() override;
};

} // namespace data
