#pragma once

#include "base/BaseDigitBatchNode.h"

namespace star {

// The digit sheets of the star screen: kind 1 the levels, kind 2 the point balance, kind 3 the
// experience still needed.
class StarBatchNode : public BaseDigitBatchNode {
public:
    static StarBatchNode* create();
};

} // namespace star
