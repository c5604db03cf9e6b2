#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "djunga_pizza": two pictures, the second 0.8 s behind the first, the
// standard 1.6 s bounce.
class HarvestDjungaPizzaEffect : public BaseMoveEffect {
public:
    static HarvestDjungaPizzaEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
