#pragma once

#include "base/BaseCreator.h"

namespace tutorial {

// Makes the page list: its scroll manager, layout, factory and pages.
class TutorialScrollCreator : public BaseCreator {
public:
    static TutorialScrollCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace tutorial
