#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "golden_karaagebento": one picture, the standard 1.6 s bounce.
class HarvestGoldenKaraageBentoEffect : public BaseMoveEffect {
public:
    static HarvestGoldenKaraageBentoEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
