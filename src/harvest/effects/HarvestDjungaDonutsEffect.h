#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "djunga_donuts": one picture, the standard 1.6 s bounce.
class HarvestDjungaDonutsEffect : public BaseMoveEffect {
public:
    static HarvestDjungaDonutsEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
