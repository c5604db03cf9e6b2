#include "star/StarPointLabel.h"

#include "data/StarTag.h"
#include "data/State.h"
#include "star/StarBatchNode.h"

namespace star {

using data::State;

// The star screen shows the stored balance as it is.
StarPointLabel::StarPointLabel()
    : BasePointLabel(data::StarTag::STAR_CLASS_LABEL_POINT, State::FLOW_STAR_START,
                     State::FLOW_STAR_LEVELUP, false) {}

StarPointLabel* StarPointLabel::create() {
    return engine::createAutoreleased<StarPointLabel>();
}

BaseDigitBatchNode* StarPointLabel::createDigitBatchNode() const {
    return StarBatchNode::create();
}

void StarPointLabel::updateOtherState(int state) {
    // This screen stores nothing as its exit transition starts, so another screen's flow state
    // is where the balance goes with it.
    if (state < State::FLOW_STAR_CREATE_CLASS || state > State::FLOW_STAR_SELECT) {
        saveBalance();
    }
}

} // namespace star
