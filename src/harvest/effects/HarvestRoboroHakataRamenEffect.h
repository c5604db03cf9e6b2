#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_hakataramen": one picture, the standard 1.6 s bounce.
class HarvestRoboroHakataRamenEffect : public BaseMoveEffect {
public:
    static HarvestRoboroHakataRamenEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
