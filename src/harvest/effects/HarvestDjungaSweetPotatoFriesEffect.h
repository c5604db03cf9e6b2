#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "djunga_sweetpotatofries": two pictures, the second 0.4 s behind the first,
// the fast bounce with a slow squash (1.285 s).
class HarvestDjungaSweetPotatoFriesEffect : public BaseMoveEffect {
public:
    static HarvestDjungaSweetPotatoFriesEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
