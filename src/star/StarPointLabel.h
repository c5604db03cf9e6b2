#pragma once

#include "base/BasePointLabel.h"

namespace star {

// The point balance being spent on the star; it is also stored as soon as the flow state is
// another screen's.
class StarPointLabel : public BasePointLabel {
public:
    StarPointLabel();

    static StarPointLabel* create();

protected:
    BaseDigitBatchNode* createDigitBatchNode() const override;
    void updateOtherState(int state) override;
};

} // namespace star
