#pragma once

#include "base/BaseCreator.h"

namespace star {

// Makes the level, size, remaining-experience and balance labels and the name plate.
class StarLabelCreator : public BaseCreator {
public:
    static StarLabelCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace star
