#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "djunga_chocodonuts": one picture, the standard 1.6 s bounce.
class HarvestDjungaChocodonutsEffect : public BaseMoveEffect {
public:
    static HarvestDjungaChocodonutsEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
