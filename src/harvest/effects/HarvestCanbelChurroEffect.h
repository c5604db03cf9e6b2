#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "canbel_churro": one picture, the standard 1.6 s bounce.
class HarvestCanbelChurroEffect : public BaseMoveEffect {
public:
    static HarvestCanbelChurroEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
