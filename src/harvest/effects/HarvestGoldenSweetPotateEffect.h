#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "golden_sweetpotate": one picture, the standard 1.6 s bounce.
class HarvestGoldenSweetPotateEffect : public BaseMoveEffect {
public:
    static HarvestGoldenSweetPotateEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
