#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "djunga_mitarashi": two pictures, the second 0.8 s behind the first, the
// standard 1.6 s bounce.
class HarvestDjungaMitarashiEffect : public BaseMoveEffect {
public:
    static HarvestDjungaMitarashiEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
