#pragma once

#include "base/Actor.h"

// Holds a list of records, read by index.
class BaseDataKeeper : public Actor {
public:
    virtual int getDataCount() = 0;
    virtual BaseBridgeData* getData(int index) = 0;
};
