#include "grow/StarPoint.h"

#include "data/GrowTag.h"
#include "data/State.h"
#include "grow/GrowBatchNode.h"

namespace grow {

using data::State;

// A negative stored balance (a damaged store) shows as 0 here.
StarPoint::StarPoint()
    : BasePointLabel(data::GrowTag::GROW_CLASS_LABEL_STAR, State::FLOW_GROW_START,
                     State::FLOW_GROW_LEVELUP, true) {}

StarPoint* StarPoint::create() {
    return engine::createAutoreleased<StarPoint>();
}

BaseDigitBatchNode* StarPoint::createDigitBatchNode() const {
    return GrowBatchNode::create();
}

void StarPoint::onExitTransitionDidStart() {
    saveBalance();
    // The page buttons rebuild this screen, whose next page reads the balance as it builds: a
    // change now (a bounce bonus ending during the fade) could only be lost or overwrite the
    // next page's balance later.
    freezeBalance();
    BasePointLabel::onExitTransitionDidStart();
}

} // namespace grow
