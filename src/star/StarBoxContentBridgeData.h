#pragma once

#include "base/BaseContentBridgeData.h"

namespace star {

// The record of one cell of the star box: its index 0..4 on the page.
class StarBoxContentBridgeData : public BaseContentBridgeData {
public:
    static StarBoxContentBridgeData* create();

    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }

private:
    int index_ = 0;
};

} // namespace star
