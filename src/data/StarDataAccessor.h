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

    // The stored level of the star being grown, held to 1..MAX_STAR_LEVEL as a damaged save may
    // hold anything.
    static int readStarLevel();
    // The stored total experience of the star being grown, 0 when negative.
    static int readStarExp();
    // The stored size factor, held to MAX_STAR_SCALE; one that is not a positive number (NaN, an
    // infinity, 0 or less) is the size of the stored level instead, so the star stays visible.
    static float readStarSize();
};

} // namespace data
