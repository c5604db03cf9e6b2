#pragma once

#include "base/BaseActionFactory.h"

// Sparkles drawn into the centre while points pour: every 0.2 s five of them start at random
// angles 100 points out and are absorbed into the centre of the screen.
class BaseAbsorbEffectFactory : public BaseActionFactory {
public:
    static constexpr int ONCE_CREATE_NUM = 5;
    static constexpr float ONCE_SPACE = 0.2f;
    static constexpr float START_DISTANCE = 100.0f;
    static constexpr float START_SCALE = 0.75f;
    static constexpr float ABSORB_SECONDS = 0.4f;

    bool init() override;

    // From a random point at START_DISTANCE into the centre; one draw of the game's generator.
    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;

protected:
    // The screen's tag for the factory and the one flow state it runs in.
    BaseAbsorbEffectFactory(int tag, int state) : tag_(tag), state_(state) {}

private:
    int tag_;
    int state_;
};
