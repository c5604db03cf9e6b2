#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "golden_bread": one picture, the standard 1.6 s bounce.
class HarvestGoldenBreadEffect : public BaseMoveEffect {
public:
    static HarvestGoldenBreadEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
