#pragma once

#include "base/BaseDataAccessor.h"

namespace data {

// Queries on the star being grown. Nothing to load, so scenes call its query without making one.
class StarDataAccessor : public BaseDataAccessor {
public:
    static StarDataAccessor* create();
    bool init() override;

    bool initData(int step) override { return true; }
    static bool isStarMaxLevel();
};

} // namespace data
