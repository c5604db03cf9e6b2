#pragma once

#include "base/BaseCreator.h"

namespace star {

// Makes the level-up button and the two page buttons of the star box.
class StarButtonCreator : public BaseCreator {
public:
    static StarButtonCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace star
