#pragma once

#include "base/BasePointLabel.h"

namespace grow {

// The point balance of the grow screen; it also stores it as the screen starts to go, and
// from then on keeps it as stored.
class StarPoint : public BasePointLabel {
public:
    StarPoint();

    static StarPoint* create();

    void onExitTransitionDidStart() override;

protected:
    BaseDigitBatchNode* createDigitBatchNode() const override;
};

} // namespace grow
