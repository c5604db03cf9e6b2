#pragma once

#include "base/BaseContentBridgeData.h"
#include "engine/Action.h"
#include "engine/Ref.h"

namespace ending {

// The record of one ending hamster: which of the five it is, whether it comes last, and the move
// that brings it in from off screen (its start is the content position).
class EndingHamsterBridgeData : public BaseContentBridgeData {
public:
    static EndingHamsterBridgeData* create();

    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }
    virtual bool getLast() const { return last_; }
    virtual void setLast(bool last) { last_ = last; }
    // Held, so it stays valid until the hamster runs it.
    virtual engine::FiniteTimeAction* getMoveAction() const { return moveAction_.get(); }
    virtual void setMoveAction(engine::FiniteTimeAction* action) { moveAction_ = action; }

private:
    engine::RefPtr<engine::FiniteTimeAction> moveAction_;
    int index_ = 0;
    bool last_ = false;
};

} // namespace ending
