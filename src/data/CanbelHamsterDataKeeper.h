#pragma once

#include "data/BaseHamsterDataKeeper.h"

namespace data {

// The canbel hamster's foods (kind index 3).
class CanbelHamsterDataKeeper : public BaseHamsterDataKeeper {
public:
    static CanbelHamsterDataKeeper* create();
    bool init() override;
    void createHamstersData() override;
};

} // namespace data
