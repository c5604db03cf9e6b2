#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "black_doteyaki": one picture, the standard 1.6 s bounce.
class HarvestBlackDoteyakiEffect : public BaseMoveEffect {
public:
    static HarvestBlackDoteyakiEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
