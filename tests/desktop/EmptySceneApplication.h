#pragma once

#include "engine/Application.h"
#include "engine/Geometry.h"

namespace desktop {

// The smallest application the runner can boot: one scene filled with a single colour, for the
// runner's tests, which need a run without the game's screens.
class EmptySceneApplication : public engine::Application {
public:
    // The colour the scene shows: a pale straw yellow, so that an empty run is told apart from
    // a black screen at a glance.
    static constexpr engine::Color4B kBackground{255, 236, 179, 255};

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

} // namespace desktop
