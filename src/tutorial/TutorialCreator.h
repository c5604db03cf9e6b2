#pragma once

#include "base/BaseCreator.h"

namespace tutorial {

// Makes the tutorial's close button.
class TutorialCreator : public BaseCreator {
public:
    static TutorialCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace tutorial
