#pragma once

#include "base/BaseAbsorbEffectFactory.h"

namespace grow {

// Sparkles drawn into the hamster while points pour.
class GrowAbsorbEffectFactory : public BaseAbsorbEffectFactory {
public:
    GrowAbsorbEffectFactory();

    static GrowAbsorbEffectFactory* create();
};

} // namespace grow
