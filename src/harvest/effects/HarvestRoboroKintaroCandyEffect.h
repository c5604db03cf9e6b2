#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_kintarocandy": one picture, the standard 1.6 s bounce.
class HarvestRoboroKintaroCandyEffect : public BaseMoveEffect {
public:
    static HarvestRoboroKintaroCandyEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
