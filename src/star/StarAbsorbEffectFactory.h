#pragma once

#include "base/BaseActionFactory.h"

namespace star {

// Sparks drawn into the star from around it while points are poured.
class StarAbsorbEffectFactory : public BaseActionFactory {
public:
    static constexpr int ABSORB_BURST = 5;
    static constexpr float ABSORB_INTERVAL = 0.2f;
    static constexpr float ABSORB_DISTANCE = 100.0f;
    static constexpr float ABSORB_SCALE = 0.75f;
    static constexpr float ABSORB_SEC = 0.4f;

    static StarAbsorbEffectFactory* create();
    bool init() override;

    // From a random point at ABSORB_DISTANCE into the centre.
    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
};

} // namespace star
