#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "roboro_breadcake": one picture, the standard 1.6 s bounce.
class HarvestRoboroBreadCakeEffect : public BaseMoveEffect {
public:
    static HarvestRoboroBreadCakeEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
