#pragma once

#include "base/BaseActionFactory.h"

namespace grow {

// Sparkles drawn into the hamster while points pour: every 0.2 s five of them start at random
// angles 100 points out and are absorbed into the centre.
class GrowAbsorbEffectFactory : public BaseActionFactory {
public:
    static constexpr int ONCE_CREATE_NUM = 5;
    static constexpr float ONCE_SPACE = 0.2f;
    static constexpr float START_DISTANCE = 100.0f;
    static constexpr float START_SCALE = 0.75f;
    static constexpr float ABSORB_SECONDS = 0.4f;

    static GrowAbsorbEffectFactory* create();
    bool init() override;

    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
};

} // namespace grow
