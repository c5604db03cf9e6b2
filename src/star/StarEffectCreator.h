#pragma once

#include "base/BaseCreator.h"

namespace star {

// Makes the blinking back lights and the sparks drawn into the star.
class StarEffectCreator : public BaseCreator {
public:
    static StarEffectCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace star
