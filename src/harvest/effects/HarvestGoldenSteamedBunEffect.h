#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "golden_steamedbun": one picture, the standard 1.6 s bounce.
class HarvestGoldenSteamedBunEffect : public BaseMoveEffect {
public:
    static HarvestGoldenSteamedBunEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
