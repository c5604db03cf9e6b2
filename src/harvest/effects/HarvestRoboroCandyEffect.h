#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_candy": two pictures, the second 0.8 s behind the first, the
// standard 1.6 s bounce.
class HarvestRoboroCandyEffect : public BaseMoveEffect {
public:
    static HarvestRoboroCandyEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
