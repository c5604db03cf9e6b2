#pragma once

#include "data/BaseHamsterDataKeeper.h"

namespace data {

// The djunga hamster's foods (kind index 1).
class DjungaHamsterDataKeeper : public BaseHamsterDataKeeper {
public:
    static DjungaHamsterDataKeeper* create();
    bool init() override;
    void createHamstersData() override;
};

} // namespace data
