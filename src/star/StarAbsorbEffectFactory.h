#pragma once

#include "base/BaseAbsorbEffectFactory.h"

namespace star {

// Sparks drawn into the star from around it while points are poured.
class StarAbsorbEffectFactory : public BaseAbsorbEffectFactory {
public:
    StarAbsorbEffectFactory();

    static StarAbsorbEffectFactory* create();
};

} // namespace star
