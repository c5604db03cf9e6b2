#pragma once

#include "base/BaseContentBridgeData.h"

namespace ending {

// The record of one ending text panel: which of the seven it is, whether it comes last, and how
// long it stays on screen.
class EndingPanelBridgeData : public BaseContentBridgeData {
public:
    static EndingPanelBridgeData* create();

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual bool getLast() const { return last_; }
    virtual void setLast(bool last) { last_ = last; }
    virtual float getViewSec() const { return viewSec_; }
    virtual void setViewSec(float seconds) { viewSec_ = seconds; }

private:
    int index_ = 0;
    bool last_ = false;
    float viewSec_ = 0;
};

} // namespace ending
