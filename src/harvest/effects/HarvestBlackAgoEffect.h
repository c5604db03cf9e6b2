#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "black_ago": one picture, the standard 1.6 s bounce.
class HarvestBlackAgoEffect : public BaseMoveEffect {
public:
    static HarvestBlackAgoEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
