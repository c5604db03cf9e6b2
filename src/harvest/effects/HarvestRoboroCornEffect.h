#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_corn": one picture, the standard 1.6 s bounce.
class HarvestRoboroCornEffect : public BaseMoveEffect {
public:
    static HarvestRoboroCornEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
