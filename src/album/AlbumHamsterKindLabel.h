#pragma once

#include "base/Actor.h"

namespace album {

// The name of the shown hamster kind above the grid, drawn on its first frame in the grid state.
class AlbumHamsterKindLabel : public Actor {
public:
    static constexpr float NAME_SCALE = 1.875f;

    static AlbumHamsterKindLabel* create();
    bool init() override;

private:
    void createName(float seconds);
};

} // namespace album
