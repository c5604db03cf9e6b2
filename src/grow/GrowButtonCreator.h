#pragma once

#include "base/BaseCreator.h"

namespace grow {

// Makes the level-up, page and album buttons of the grow screen.
class GrowButtonCreator : public BaseCreator {
public:
    static GrowButtonCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace grow
