#pragma once

#include "base/BaseDigitBatchNode.h"

namespace grow {

// The digit sheets of the grow screen: kind 1 the levels, kind 2 the point balance, kind 3 the
// remaining experience.
class GrowBatchNode : public BaseDigitBatchNode {
public:
    static GrowBatchNode* create();
};

} // namespace grow
