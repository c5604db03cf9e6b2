#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_natto": one picture, the standard 1.6 s bounce.
class HarvestRoboroNattoEffect : public BaseMoveEffect {
public:
    static HarvestRoboroNattoEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
