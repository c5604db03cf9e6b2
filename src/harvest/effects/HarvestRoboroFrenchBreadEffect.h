#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_frenchbread": one picture, the standard 1.6 s bounce.
class HarvestRoboroFrenchBreadEffect : public BaseMoveEffect {
public:
    static HarvestRoboroFrenchBreadEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
