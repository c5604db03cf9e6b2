#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "canbel_acorn": two pictures, the second 0.4 s behind the first, the fast
// 0.835 s bounce.
class HarvestCanbelAcornEffect : public BaseMoveEffect {
public:
    static HarvestCanbelAcornEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
