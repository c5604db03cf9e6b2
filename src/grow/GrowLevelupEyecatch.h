#pragma once

#include "base/BaseEyecatch.h"

#include <vector>

namespace engine {
class FiniteTimeAction;
}

namespace grow {

// The "level up" banner with the new level in it: requested by the level bar, it fades in,
// holds and fades out over 2.1 s while the screen is in FLOW_GROW_LEVELUP.
class GrowLevelupEyecatch : public BaseEyecatch {
public:
    static constexpr float FADE_SECONDS = 0.3f;
    static constexpr float HOLD_SECONDS = 1.5f;

    static GrowLevelupEyecatch* create();
    bool init() override;

    // Plays the sound and fades the banner and its level number in and out, then ends.
    void createEyecatchAction(engine::Sprite* sprite) override;

    // Fade in, hold, fade out, from transparent.
    static std::vector<engine::FiniteTimeAction*> createFadeSequence();
};

} // namespace grow
