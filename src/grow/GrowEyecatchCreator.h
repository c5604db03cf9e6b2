#pragma once

#include "base/BaseCreator.h"

namespace grow {

// Makes the level-up banner and the level number inside it.
class GrowEyecatchCreator : public BaseCreator {
public:
    static GrowEyecatchCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace grow
