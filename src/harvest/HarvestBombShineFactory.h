#pragma once

#include "base/BaseActionFactory.h"

namespace harvest {

// Bursts of thirty sparks flying out of the centre once a second, for an "SSR" catch.
class HarvestBombShineFactory : public BaseActionFactory {
public:
    static constexpr int BOMB_BURST = 30;
    static constexpr float BOMB_INTERVAL = 1.0f;
    static constexpr float BOMB_SECONDS = 0.5f;
    static constexpr float BOMB_MAX_DISTANCE = 350.0f;
    static constexpr float BOMB_MIN_DISTANCE = 300.0f;

    static HarvestBombShineFactory* create();
    bool init() override;

    // Starts the bursts for "SSR" only.
    void setInitData(BaseBridgeData* data) override;
    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
};

} // namespace harvest
