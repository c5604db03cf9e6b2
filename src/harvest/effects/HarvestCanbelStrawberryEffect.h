#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "canbel_strawberry": one picture, the standard 1.6 s bounce.
class HarvestCanbelStrawberryEffect : public BaseMoveEffect {
public:
    static HarvestCanbelStrawberryEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
