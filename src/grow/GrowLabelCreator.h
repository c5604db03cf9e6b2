#pragma once

#include "base/BaseCreator.h"

namespace grow {

// Makes the point balance, the level and the remaining-experience labels of the grow screen.
class GrowLabelCreator : public BaseCreator {
public:
    static GrowLabelCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace grow
