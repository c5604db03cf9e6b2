#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_cherry": one picture, the standard 1.6 s bounce.
class HarvestRoboroCherryEffect : public BaseMoveEffect {
public:
    static HarvestRoboroCherryEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
