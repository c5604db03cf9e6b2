#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_sanukiudon": one picture, the standard 1.6 s bounce.
class HarvestRoboroSanukiUdonEffect : public BaseMoveEffect {
public:
    static HarvestRoboroSanukiUdonEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
