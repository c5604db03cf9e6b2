#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "golden_radish": one picture, the standard 1.6 s bounce.
class HarvestGoldenRadishEffect : public BaseMoveEffect {
public:
    static HarvestGoldenRadishEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
