#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "canbel_yatsuhashi": one picture, the standard 1.6 s bounce.
class HarvestCanbelYatsuhashiEffect : public BaseMoveEffect {
public:
    static HarvestCanbelYatsuhashiEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
