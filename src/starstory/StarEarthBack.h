#pragma once

#include "base/Actor.h"

namespace starstory {

// Holds the ground's place among story 1's actors; it draws nothing.
class StarEarthBack : public Actor {
public:
    static StarEarthBack* create();
    bool init() override;
};

} // namespace starstory
