#pragma once

#include "base/Actor.h"

namespace album {

// The shine behind the food in the view panel, turning from its creation.
class AlbumEffectBackShine : public Actor {
public:
    static constexpr float SHINE_SCALE = 1.8359375f;
    static constexpr float TURN_SECONDS = 5.0f;
    // Far longer than any visit.
    static constexpr unsigned TURN_REPEAT = 1000;

    static AlbumEffectBackShine* create();
    bool init() override;
};

} // namespace album
