#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "golden_apple": one picture, the standard 1.6 s bounce.
class HarvestGoldenAppleEffect : public BaseMoveEffect {
public:
    static HarvestGoldenAppleEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
