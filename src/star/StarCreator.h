#pragma once

#include "base/BaseCreator.h"

namespace star {

// Makes the star, its bar, its banners, the star box and the star chooser.
class StarCreator : public BaseCreator {
public:
    static StarCreator* create();
    bool init() override;

    Actor* createActor(int tag) override;
};

} // namespace star
