#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "golden_icecream": one picture, the standard 1.6 s bounce.
class HarvestGoldenIcecreamEffect : public BaseMoveEffect {
public:
    static HarvestGoldenIcecreamEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
