#pragma once

#include "base/Actor.h"

class BaseContentBridgeData;

// Holds a screen's layout tables and fills in a content's record from them.
class BaseContentAddBridgeData : public Actor {
public:
    // Fills `data` with the position and per-index values of content number `index`; returns it.
    virtual BaseContentBridgeData* addContentBridgeData(BaseContentBridgeData* data, int index) = 0;
};
