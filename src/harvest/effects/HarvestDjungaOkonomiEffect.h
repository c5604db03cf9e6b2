#pragma once

#include "harvest/effects/BaseMoveEffect.h"

namespace harvest {

// The sound picture of "djunga_okonomi": one picture, the standard 1.6 s bounce.
class HarvestDjungaOkonomiEffect : public BaseMoveEffect {
public:
    static HarvestDjungaOkonomiEffect* create();
    bool init() override;

    void createEffect() override;
    engine::FiniteTimeAction* createEffectAction() override;
};

} // namespace harvest
