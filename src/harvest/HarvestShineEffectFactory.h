#pragma once

#include "base/BaseActionFactory.h"
#include "engine/Geometry.h"

namespace harvest {

// Sparkles falling from above the top edge, three every 0.3 s, for an "SR" or "SSR" catch.
class HarvestShineEffectFactory : public BaseActionFactory {
public:
    static constexpr int SHINE_BURST = 3;
    static constexpr float SHINE_INTERVAL = 0.3f;
    // "effect_shine.png" holds four sparkles of this size, two by two.
    static constexpr float SHINE_CELL = 70.0f;

    static HarvestShineEffectFactory* create();
    bool init() override;

    // Starts the sparkles for "SR" and "SSR", stops them otherwise.
    void setInitData(BaseBridgeData* data) override;
    // Places the sparkle, picks its cell and lets it fall below the bottom edge.
    void createAction(engine::Sprite* sprite, engine::FiniteTimeAction* callback) override;
    // Somewhere along the top edge, just above it.
    engine::Vec2 calcEffectPosition();
    // One of the four cells of the picture.
    engine::Rect calcEffectRect();
};

} // namespace harvest
