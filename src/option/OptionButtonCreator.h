#pragma once

#include "base/BaseCreator.h"

namespace option {

// Makes the five buttons of the option screen.
class OptionButtonCreator : public BaseCreator {
public:
    static OptionButtonCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace option
