#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "canbel_ikageso": one picture, the standard 1.6 s bounce.
class HarvestCanbelIkagesoEffect : public BaseMoveEffect {
public:
    static HarvestCanbelIkagesoEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
