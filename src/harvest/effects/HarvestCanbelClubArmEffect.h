#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "canbel_clubarm": one picture, the standard 1.6 s bounce.
class HarvestCanbelClubArmEffect : public BaseMoveEffect {
public:
    static HarvestCanbelClubArmEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
