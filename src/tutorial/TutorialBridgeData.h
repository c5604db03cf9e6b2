#pragma once

#include "base/BaseContentBridgeData.h"

namespace tutorial {

// The record of one tutorial page: its index (0 for the first page).
class TutorialBridgeData : public BaseContentBridgeData {
public:
    static TutorialBridgeData* create();

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

private:
    int index_ = 0;
};

} // namespace tutorial
